#include "common/face_show_pictrue_wdt.h"

#include "ui_face_show_pictrue_wdt.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>

namespace {

// A text line of a tile: as wide as its whole text where the tile grows, elided with the
// whole text as its tool tip where the tile is held to its cell.
class FaceTileText : public QLabel
{
public:
    FaceTileText(const QString& text, QWidget* parent)
        : QLabel(text, parent)
        , m_full(text)
    {
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }

    // A hidden line elides when it shows, at the width its layout gives it then.
    void setFullText(const QString& text)
    {
        m_full = text;
        if (isVisible()) {
            Elide();
        } else {
            setText(text);
            setToolTip(QString());
        }
        updateGeometry();
    }

    QSize sizeHint() const override
    {
        const QMargins m = contentsMargins();
        return {fontMetrics().horizontalAdvance(m_full) + m.left() + m.right(),
                QLabel::sizeHint().height()};
    }
    QSize minimumSizeHint() const override { return {0, QLabel::minimumSizeHint().height()}; }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QLabel::resizeEvent(event);
        Elide();
    }
    void showEvent(QShowEvent* event) override
    {
        QLabel::showEvent(event);
        Elide();
    }

private:
    void Elide()
    {
        const QString shown = fontMetrics().elidedText(m_full, Qt::ElideRight, contentsRect().width());
        if (shown != text())
            setText(shown);
        setToolTip(shown == m_full ? QString() : m_full);
    }

    QString m_full;
};

const char kNormalFrame[] = "#picFrame{border:2px solid rgb(224, 227, 230); background-color: #ffffff;}";
const char kCurrentFrame[] = "#picFrame{border:2px solid rgb(255, 153, 51); background-color: #ffffff;}";
const Qt::Alignment kTopLeft = Qt::AlignLeft | Qt::AlignTop;
const int kFrameSize = 2;
} // namespace

FaceShowPictrueWdt::FaceShowPictrueWdt(int id, bool withCheckBox, QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::FaceShowPictrueWdt)
    , m_id(id)
    , m_rows(new QGridLayout)
{
    ui->setupUi(this);
    m_rows->setColumnStretch(1, 1); // the texts take what the captions leave
    setStyleSheet(QLatin1String(kNormalFrame));
    if (withCheckBox) {
        m_checkBox = new QCheckBox(this);
        m_checkBox->setStyleSheet(QStringLiteral("QCheckBox::indicator{subcontrol-position: left top}"));
        m_checkBox->move(15, 15);
        connect(m_checkBox, &QCheckBox::clicked, this, &FaceShowPictrueWdt::checkStateChanged);
    }
    setFixedSize(m_picWidth + kFrameSize, m_picHeight + kFrameSize);
}

FaceShowPictrueWdt::~FaceShowPictrueWdt()
{
    if (!m_rowsPlaced)
        delete m_rows;
    delete ui;
}

void FaceShowPictrueWdt::setPicSize(int width, int height)
{
    m_picWidth = width;
    m_picHeight = height;
    setFixedSize(width + kFrameSize, height + kFrameSize);
}

void FaceShowPictrueWdt::fitCell()
{
    m_fitCell = true;
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

QLabel* FaceShowPictrueWdt::AddPicture(const QPixmap& picture)
{
    auto* label = new QLabel(this);
    if (m_fitCell)
        label->setMaximumSize(m_picWidth, m_picHeight);
    else
        label->setFixedSize(m_picWidth, m_picHeight);
    label->setAlignment(kTopLeft);
    label->setPixmap(picture);
    // At the top left of the row however wide the texts make the tile.
    ui->pictureRow->addWidget(label, 0, kTopLeft);
    m_pictures << label;
    return label;
}

void FaceShowPictrueWdt::setContent(const QList<QPixmap>& pictures, const QStringList& texts)
{
    for (const QPixmap& picture : pictures)
        AddPicture(picture);
    for (const QString& text : texts) {
        if (!text.isEmpty()) {
            m_texts << new FaceTileText(text, this);
            ui->textColumn->addWidget(m_texts.last());
        }
    }
    GrowToContent();
}

// Labels are kept where the counts allow: making them again costs more than the new texts.
void FaceShowPictrueWdt::refill(int id, const QList<QPixmap>& pictures, const QStringList& texts)
{
    m_id = id;
    if (m_checkBox)
        m_checkBox->setChecked(false);
    while (m_pictures.size() > pictures.size())
        delete m_pictures.takeLast();
    for (int i = 0; i < pictures.size(); ++i) {
        if (i < m_pictures.size())
            m_pictures.at(i)->setPixmap(pictures.at(i));
        else
            AddPicture(pictures.at(i));
    }
    QStringList lines = texts;
    lines.removeAll(QString());
    while (m_texts.size() > lines.size())
        delete m_texts.takeLast();
    for (int i = 0; i < lines.size(); ++i) {
        if (i < m_texts.size()) {
            static_cast<FaceTileText*>(m_texts.at(i))->setFullText(lines.at(i));
        } else {
            m_texts << new FaceTileText(lines.at(i), this);
            ui->textColumn->addWidget(m_texts.last());
        }
    }
    GrowToContent();
}

void FaceShowPictrueWdt::setPicture(int index, const QPixmap& picture)
{
    if (index >= 0 && index < m_pictures.size())
        m_pictures.at(index)->setPixmap(picture);
}

void FaceShowPictrueWdt::addSourceRow(const QString& text)
{
    AddRow(0, tr("Alarm Source"), text);
}

void FaceShowPictrueWdt::addTimeRow(const QString& text)
{
    AddRow(1, tr("Time"), text);
}

// The grid joins the text column with its first row, so both rows stay together.
void FaceShowPictrueWdt::AddRow(int row, const QString& caption, const QString& text)
{
    if (!m_rowsPlaced) {
        ui->textColumn->addLayout(m_rows);
        m_rowsPlaced = true;
    }
    m_rows->addWidget(new QLabel(caption, this), row, 0, kTopLeft);
    m_rows->addWidget(new FaceTileText(text, this), row, 1);
    GrowToContent();
}

// A tile fixed at its picture size has no room for its margins and text lines: what it
// shows sets its size, never less than the picture and its frame.
void FaceShowPictrueWdt::GrowToContent()
{
    // The frame's layout takes in what was added since it last looked, so a second call
    // measures everything.
    ui->picFrame->layout()->activate();
    layout()->invalidate();
    if (m_fitCell)
        return;
    const QSize least(m_picWidth + kFrameSize, m_picHeight + kFrameSize);
    setFixedSize(layout()->totalSizeHint().expandedTo(least));
}

void FaceShowPictrueWdt::setCurrent(bool on)
{
    setStyleSheet(QLatin1String(on ? kCurrentFrame : kNormalFrame));
}
