// The customer service dialog: its fixed form, and how a card paints its frame and icon.
#include "shell/custom_draw.h"
#include "shell/customer_service_dlg.h"
#include "base/dialog_title.h"
#include "test_support.h"
#include "test_main.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QtTest>

namespace shell_tst_customer_service_dlg {

namespace {

// Frame lines are expected in kFrame; kGround pre-fills the image, so a pixel the card leaves
// unpainted still reads kGround and tells drawn from undrawn.
const QRgb kFrame = qRgb(0xee, 0xee, 0xee);
const QRgb kGround = qRgb(0x10, 0x20, 0x30);

// Renders a parentless card of the given type at the dialog's card size, 150 by 220, into an image
// of the same size, pixel for pixel.
QImage Paint(int type)
{
    CustomDraw card(nullptr);
    card.setType(type);
    card.resize(150, 220);
    QImage image(card.size(), QImage::Format_RGB32);
    image.fill(kGround);
    // An empty region renders the whole widget, and empty render flags leave out the window
    // background and children, so only what the card paints itself lands on kGround.
    card.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

} // namespace

class TstCustomerServiceDlg : public QObject
{
    Q_OBJECT
private slots:
    void form();
    void cardPainting_data();
    void cardPainting();
    void cardGeometry_data();
    void cardGeometry();
};

void TstCustomerServiceDlg::form()
{
    CustomerServiceDlg dialog(nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.titleBar()->findChild<QLabel*>(QStringLiteral("label"))->text(),
             QStringLiteral("Customer Service"));
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    QVERIFY(!dialog.IsResizable());
    // Object name and expected type of each card, in the order they must appear from left to
    // right.
    const QVector<QPair<QString, int>> cards = {{QStringLiteral("ctdHotLine"), 3},
                                                {QStringLiteral("ctdQQ"), 1},
                                                {QStringLiteral("ctdWeChat"), 2},
                                                {QStringLiteral("ctdSupport"), 4}};
    int left = -1;
    for (const auto& card : cards) {
        auto* draw = dialog.findChild<CustomDraw*>(card.first);
        QVERIFY(draw);
        QCOMPARE(draw->type(), card.second);
        QCOMPARE(draw->size(), QSize(150, 220));
        QVERIFY(draw->x() > left); // side by side in this order
        left = draw->x();
    }
    QCOMPARE(dialog.findChildren<QLabel*>(QStringLiteral("CustomLable")).size(), 5);
    QCOMPARE(
        dialog.findChild<QLabel*>(QStringLiteral("lblQQrcode"))->pixmap(Qt::ReturnByValue).size(),
        QSize(96, 97));
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("lblWechatrcode"))
                 ->pixmap(Qt::ReturnByValue)
                 .size(),
             QSize(96, 96));
}

void TstCustomerServiceDlg::cardPainting_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("top"); // the frame's top edge
    QTest::addColumn<bool>("icon");
    // Types 1 and 3 draw an icon and lower the frame's top edge to row 17; 0 and the unknown 9
    // draw no icon and keep the edge on row 0.
    QTest::newRow("hot line") << 3 << 17 << true;
    QTest::newRow("QQ") << 1 << 17 << true;
    QTest::newRow("no kind") << 0 << 0 << false;
    QTest::newRow("unknown kind") << 9 << 0 << false;
}

void TstCustomerServiceDlg::cardPainting()
{
    QFETCH(int, type);
    QFETCH(int, top);
    QFETCH(bool, icon);
    const QImage image = Paint(type);
    // Samples each side: the top edge at x 20, the last column 149, the last row 219 and column 0
    // of the 150 by 220 card.
    QCOMPARE(image.pixel(20, top), kFrame);
    QCOMPARE(image.pixel(149, 100), kFrame);
    QCOMPARE(image.pixel(75, 219), kFrame);
    QCOMPARE(image.pixel(0, 100), kFrame);
    // The middle stays unpainted, so the frame is an outline, not a fill.
    QCOMPARE(image.pixel(75, 100), kGround);
    // Only a lowered edge has a row above it inside the image, and that row must be unpainted.
    if (top > 0)
        QCOMPARE(image.pixel(20, top - 1), kGround);
    // The icon spans x 57 to 90 over the top edge.
    QCOMPARE(image.pixel(56, top), kFrame);
    QCOMPARE(image.pixel(91, top), kFrame);
    // Inside the icon span the pixel differs from the frame colour exactly when an icon is drawn;
    // without one the top line runs straight through.
    QCOMPARE(image.pixel(60, top) != kFrame, icon);
    QCOMPARE(image.pixel(88, top) != kFrame, icon);
}

void TstCustomerServiceDlg::cardGeometry_data()
{
    QTest::addColumn<QSize>("card");
    QTest::addColumn<QSize>("icon");
    QTest::addColumn<int>("top");
    QTest::addColumn<QPoint>("iconPos");
    // The expected values centre the icon on the card's middle column and put the top edge at half
    // the icon height: (150 - 1) / 2 = 74, minus 34 / 2 = 17, gives x 57; for 151 and 35, 75 - 17
    // = 58, and 35 / 2 again gives 17.
    QTest::newRow("card") << QSize(150, 220) << QSize(34, 34) << 17 << QPoint(57, 0);
    QTest::newRow("odd sizes") << QSize(151, 220) << QSize(35, 35) << 17 << QPoint(58, 0);
    QTest::newRow("no icon") << QSize(150, 220) << QSize(0, 0) << 0 << QPoint(74, 0);
}

void TstCustomerServiceDlg::cardGeometry()
{
    QFETCH(QSize, card);
    QFETCH(QSize, icon);
    QFETCH(int, top);
    QFETCH(QPoint, iconPos);
    // r and b are the last column and row; the lines run top, right, bottom, left, each ending
    // where the next starts.
    const int r = card.width() - 1;
    const int b = card.height() - 1;
    QCOMPARE(
        CustomDraw::FrameLines(card, icon),
        (QVector<QLine>{
            QLine(0, top, r, top), QLine(r, top, r, b), QLine(r, b, 0, b), QLine(0, b, 0, top)}));
    QCOMPARE(CustomDraw::IconPos(card, icon), iconPos);
}

} // namespace shell_tst_customer_service_dlg

OMNILO_TEST_MAIN(shell_tst_customer_service_dlg::TstCustomerServiceDlg)
#include "tst_customer_service_dlg.moc"
