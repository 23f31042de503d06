// The row painters of the playback result trees: text places, the two lines, buttons and
// sizes, the tag's time text, and a channel row painted into an image.
#include "playback/file_item_delegate.h"
#include "playback/record_tag_delegate.h"

#include "tree/tree_delegate_factory.h"
#include "tree/tree_item.h"
#include "test_main.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

namespace playback_tst_result_row_delegates {

namespace {

// Rows of tree nodes, as the tree model hands them to its painter.
class NodeRows : public QAbstractItemModel
{
public:
    // Not owned by the model. Each node's pointer becomes the internal pointer of its row's index.
    QList<TreeItem*> nodes;

    QModelIndex index(int row, int column, const QModelIndex& = QModelIndex()) const override
    {
        // Rows beyond the list give an invalid index. Since parent() is always invalid and
        // rowCount() is 0 under any valid parent, the model is one flat level.
        return row < nodes.size() ? createIndex(row, column, nodes.at(row)) : QModelIndex();
    }
    QModelIndex parent(const QModelIndex&) const override { return {}; }
    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : nodes.size();
    }
    int columnCount(const QModelIndex& = QModelIndex()) const override { return 1; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        // Only the display role is answered, with the node's bean name. Every other role returns
        // an empty QVariant.
        return role == Qt::DisplayRole ? nodes.at(index.row())->bean.name : QVariant();
    }
};

// The leftmost column holding the colour within the rows of a line; -1 when none does.
int firstColumnOf(const QImage& image, const QRect& line, const QColor& colour)
{
    // The scan goes column by column from the left, and within each column it checks only the rows
    // of the given line. The match is an exact colour comparison, so an anti-aliased edge pixel
    // does not count.
    for (int x = 0; x < image.width(); ++x) {
        for (int y = line.top(); y <= line.bottom(); ++y) {
            if (image.pixelColor(x, y) == colour)
                return x;
        }
    }
    return -1;
}

} // namespace

class TstResultRowDelegates : public QObject
{
    Q_OBJECT

private slots:
    void registeredForTypesOneAndTwo();
    void textPlaces();
    void linesAndButtons();
    void sizes();
    void tagTimeIsTheLastPart_data();
    void tagTimeIsTheLastPart();
    void channelRowIsWhiteWhenExpanded();
};

void TstResultRowDelegates::registeredForTypesOneAndTwo()
{
    // Factory type 1 must give a FileItemDelegate that is checkable, since its second argument is
    // true. Type 2 must give a RecordTagDelegate with the option flag, since its third argument is
    // true.
    std::unique_ptr<ParentDelegate> file(
        TreeDelegateFactory::Create(1, true, false, false, false, nullptr));
    std::unique_ptr<ParentDelegate> tag(
        TreeDelegateFactory::Create(2, false, true, false, false, nullptr));
    auto* fileDelegate = qobject_cast<FileItemDelegate*>(file.get());
    auto* tagDelegate = qobject_cast<RecordTagDelegate*>(tag.get());
    QVERIFY(fileDelegate);
    QVERIFY(tagDelegate);
    QVERIFY(fileDelegate->checkable());
    QVERIFY(tagDelegate->optionFlag());
    tagDelegate->setCheckable(true);
    QVERIFY(tagDelegate->checkable());
}

void TstResultRowDelegates::textPlaces()
{
    // For the file delegate, a video node's text starts at 20, an org node's at 28 and any other
    // node's at 54. The first argument set to true adds 20, giving 74.
    QCOMPARE(FileItemDelegate::TextX(false, TREE_NODE_ANY), 54);
    QCOMPARE(FileItemDelegate::TextX(false, TREE_NODE_VIDEO), 20);
    QCOMPARE(FileItemDelegate::TextX(false, TREE_NODE_ORG), 28);
    QCOMPARE(FileItemDelegate::TextX(true, TREE_NODE_ANY), 74);
    // For the tag delegate, the second flag moves the text from 16 to 24, and the first flag moves
    // it to 36.
    QCOMPARE(RecordTagDelegate::TextX(false, false), 16);
    QCOMPARE(RecordTagDelegate::TextX(false, true), 24);
    QCOMPARE(RecordTagDelegate::TextX(true, false), 36);
}

void TstResultRowDelegates::linesAndButtons()
{
    // The row runs from x 0 to 221 and y 100 to 147, 48 pixels high. Both lines start at the given
    // text x, 54 here.
    const QRect row(QPoint(0, 100), QPoint(221, 147)); // 48 high
    QCOMPARE(ResultRowDelegate::UpperLine(row, 54), QRect(QPoint(54, 104), QPoint(221, 125)));
    QCOMPARE(ResultRowDelegate::LowerLine(row, 54), QRect(QPoint(54, 128), QPoint(221, 137)));
    // Button 0 sits at x 192. Each further button sits 24 pixels further left: 168, then 144.
    QCOMPARE(ResultRowDelegate::ButtonPos(row, 0), QPoint(192, 112));
    QCOMPARE(ResultRowDelegate::ButtonPos(row, 1).x(), 221 - 53);
    QCOMPARE(ResultRowDelegate::ButtonPos(row, 2).x(), 221 - 77);
    // With buttons, a single line ending at 149 leaves 72 pixels, room for three buttons of 24.
    // Without buttons it reaches the row's right edge at 221.
    QCOMPARE(ResultRowDelegate::SingleLine(row, 20, 3, true).right(), 221 - 72);
    QCOMPARE(ResultRowDelegate::SingleLine(row, 20, 3, false).right(), 221);
}

void TstResultRowDelegates::sizes()
{
    NodeRows rows;
    TreeItem file(nullptr), channel(nullptr), group(nullptr);
    file.icon = QStringLiteral(":/pic/status/online.png");
    channel.bean.nodeType = TREE_NODE_VIDEO;
    group.bean.nodeType = TREE_NODE_DEVICE;
    rows.nodes = {&file, &channel, &group};
    FileItemDelegate files(false, false, nullptr);
    RecordTagDelegate tags(false, false, nullptr);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 300, 40);
    // The hint width is always 222, whatever the option width. Height is 48 for the file row with
    // an icon and 34 for the channel row and the device row. An invalid index keeps the option
    // width of 300.
    QCOMPARE(files.sizeHint(option, rows.index(0, 0)), QSize(222, 48));
    QCOMPARE(files.sizeHint(option, rows.index(1, 0)), QSize(222, 34));
    QCOMPARE(tags.sizeHint(option, rows.index(0, 0)), QSize(222, 48));
    QCOMPARE(tags.sizeHint(option, rows.index(2, 0)), QSize(222, 34));
    QCOMPARE(files.sizeHint(option, QModelIndex()), QSize(300, 48));
}

void TstResultRowDelegates::tagTimeIsTheLastPart_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("time");
    // The text after the last '$' is the time. A string without '$', or an empty one, comes back
    // unchanged.
    QTest::newRow("three parts") << "7$Gate$2026-03-10 08:00:00" << "2026-03-10 08:00:00";
    QTest::newRow("no separator") << "42" << "42";
    QTest::newRow("empty") << "" << "";
}

void TstResultRowDelegates::tagTimeIsTheLastPart()
{
    QFETCH(QString, id);
    QFETCH(QString, time);
    QCOMPARE(RecordTagDelegate::TagTimeText(id), time);
}

void TstResultRowDelegates::channelRowIsWhiteWhenExpanded()
{
    NodeRows rows;
    TreeItem channel(nullptr);
    channel.bean.nodeType = TREE_NODE_VIDEO;
    channel.bean.name = QStringLiteral("MMMMMMMM");
    // The single child makes the channel row expandable, so SetExpanded() has an effect.
    channel.appendChild(new TreeItem(&channel));
    rows.nodes = {&channel};
    FileItemDelegate files(false, false, nullptr);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 222, 34);

    for (bool expanded : {true, false}) {
        channel.SetExpanded(expanded);
        QImage image(222, 34, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        files.paint(&painter, option, rows.index(0, 0));
        // The painter is ended before the pixels are read, so every painted pixel is in the image.
        painter.end();
        const QColor text = expanded ? QColor(Qt::white) : QColor(0x93, 0xA0, 0xB1);
        const int first = firstColumnOf(image, QRect(0, 0, 222, 34), text);
        // The first text pixel must fall between 20 and 25, which matches TextX() of 20 for a
        // video node. The painted rect is stored as the row's inclusive rect.
        QVERIFY2(first >= 20 && first < 26, qPrintable(QString::number(first)));
        QCOMPARE(channel.PaintedRect(), QRect(QPoint(0, 0), QPoint(221, 33)));
    }
}

} // namespace playback_tst_result_row_delegates

OMNILO_TEST_MAIN(playback_tst_result_row_delegates::TstResultRowDelegates)
#include "tst_result_row_delegates.moc"
