/*
 * Dialog that edits one LED text window. setLedInfo must run after the canvas has connected its
 * signals, because it emits convert_pos_2_pixel and reads the answer straight back. It fills the
 * boxes, sliders, text and colours. The coordinate edits report the pixel rectangle as it changes.
 * OK validates the input, converts the rectangle back to wall coordinates, asks the canvas to
 * check the area and to size Auto text, then adds or edits the LED through the service. The result
 * stays in m_led, which ledInfo returns.
 */
#include "wall/config/wall_led_info.h"

#include "ui_wall_led_info.h"

#include "common/pop_info.h"
#include "common/txt_err_code.h"
#include "wall/config/wall_led_style.h"

#include "service_manager.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QListView>
#include <QTextDocument>

namespace {

// findData gives -1 for a value not in the list, which leaves the box with no selection.
void wallLedInfoSelect(QComboBox* box, int value)
{
    box->setCurrentIndex(box->findData(value));
}

int wallLedInfoValue(const QComboBox* box)
{
    // No selection reads as 0, so a stored value that matched no entry is saved as 0.
    return box->currentIndex() < 0 ? 0 : box->currentData().toInt();
}

} // namespace

WallLedInfo::WallLedInfo(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::WallLedInfo)
{
    ui->setupUi(this);
    ui->btnOK->setObjectName(QStringLiteral("btnOk"));
    ui->btnCancel->setObjectName(QStringLiteral("btnCancel"));
    ui->hsBackParency->setObjectName(QStringLiteral("WallLedSlider"));
    ui->hsMovingSpeed->setObjectName(QStringLiteral("WallLedSlider"));
    ui->frame->setObjectName(QStringLiteral("frameLedBackParency"));
    ui->frame_2->setObjectName(QStringLiteral("frameLedBackParency"));
    for (QComboBox* box : {ui->cbxShowMode, ui->cbxFontSize, ui->cbxFontCap, ui->cbxLeftRight,
                           ui->cbxUpDown, ui->cbxMoveMode})
        box->setView(new QListView(box));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    connect(ui->hsMovingSpeed, &QSlider::valueChanged, this, &WallLedInfo::setMovingSpeedValue);
    connect(ui->hsBackParency, &QSlider::valueChanged, this, &WallLedInfo::setBackParencyValue);
    for (CustomEdit* edit : {ui->leLeft, ui->leTop, ui->leWidth, ui->leHeight})
        connect(edit, &QLineEdit::textChanged, this, &WallLedInfo::OnCoordTextChanged);
    connect(ui->leLeft, &QLineEdit::editingFinished, this, &WallLedInfo::OnStartXEditFinished);
    connect(ui->leTop, &QLineEdit::editingFinished, this, &WallLedInfo::OnStartYEditFinished);
    // The filter on the text edit limits how many lines Enter can create; see eventFilter.
    ui->ledTxt->installEventFilter(this);
    setWindowTitle(tr("LED Configuration"));
}

WallLedInfo::~WallLedInfo()
{
    delete ui;
}

void WallLedInfo::setLedInfo(WALL_ID wallId, const CVideoWallLEDBean& led,
                             const CADUCapability& cap, int& wallWidth, int& wallHeight)
{
    m_wallId = wallId;
    m_led = led;
    m_cap = cap;
    m_wallWidth = wallWidth;
    m_wallHeight = wallHeight;

    // Left and top range from 0 and width and height from 1, up to the wall size; a wall size of 0
    // or less still leaves a valid bound.
    ui->leLeft->SetNumberRange(quint64(qMax(0, wallWidth)), 0, nullptr);
    ui->leTop->SetNumberRange(quint64(qMax(0, wallHeight)), 0, nullptr);
    ui->leWidth->SetNumberRange(quint64(qMax(1, wallWidth)), 1, nullptr);
    ui->leHeight->SetNumberRange(quint64(qMax(1, wallHeight)), 1, nullptr);
    ui->ledTxt->SetLengthRange(cap.ledTextLimit / 3, 1);
    // No block limit on the document: it would drop the first lines of a longer stored or
    // pasted text unseen. Typing stops at the limit; saving refuses a longer text.

    const CVideoWallFontInfo& font = led.fontInfo;
    CDeviceVerInfo version;
    CServiceManager::GetInstance()->GetDevVersion(version);
    if (version.overseas != 0) {
        ui->cbxShowMode->addItem(QStringLiteral("Arial"), 3);
    } else {
        ui->cbxShowMode->addItem(QStringLiteral("宋体"), 0);
        ui->cbxShowMode->addItem(QStringLiteral("黑体"), 1);
        ui->cbxShowMode->addItem(QStringLiteral("楷体"), 2);
    }
    // For a new LED (id -1) no match is attempted, so the first family added stays selected.
    if (led.ledId != -1)
        wallLedInfoSelect(ui->cbxShowMode, font.font);

    // Each caption is the size value plus one, followed by "x".
    for (int size = LED_FONT_1X; size <= LED_FONT_7X; ++size)
        ui->cbxFontSize->addItem(QStringLiteral("%1x").arg(size + 1), size);
    ui->cbxFontSize->addItem(tr("Auto"), int(LED_FONT_AUTO));
    wallLedInfoSelect(ui->cbxFontSize, font.fontSize);
    for (int spacing = 1; spacing <= 5; ++spacing)
        ui->cbxFontCap->addItem(QStringLiteral("%1x").arg(spacing), spacing);
    wallLedInfoSelect(ui->cbxFontCap, font.spacing);
    ui->cbxLeftRight->addItem(tr("Align Left"), 0);
    ui->cbxLeftRight->addItem(tr("Align Center"), 1);
    ui->cbxLeftRight->addItem(tr("Align Right"), 2);
    wallLedInfoSelect(ui->cbxLeftRight, font.hAlign);
    ui->cbxUpDown->addItem(tr("Align Top"), 0);
    ui->cbxUpDown->addItem(tr("Align Center"), 1);
    ui->cbxUpDown->addItem(tr("Align Bottom"), 2);
    wallLedInfoSelect(ui->cbxUpDown, font.vAlign);
    ui->cbxMoveMode->addItem(tr("Static"), 0);
    // Move-mode values do not follow caption order: left-to-right stores 2 and right-to-left
    // stores 1, while top-to-bottom stores 4 and bottom-to-top stores 3.
    ui->cbxMoveMode->addItem(tr("From Left to Right"), 2);
    ui->cbxMoveMode->addItem(tr("From Right to Left"), 1);
    ui->cbxMoveMode->addItem(tr("From Top to Bottom"), 4);
    ui->cbxMoveMode->addItem(tr("From Bottom to Top"), 3);
    wallLedInfoSelect(ui->cbxMoveMode, font.moveMode);

    ui->hsBackParency->setRange(0, 100);
    ui->hsBackParency->setValue(led.transparency);
    // setValue emits only on a change, so the label is set directly. Reading the slider back shows
    // the clamped value, so a stored transparency of 150 shows 100%.
    setBackParencyValue(ui->hsBackParency->value());
    ui->hsMovingSpeed->setRange(1, 10);
    ui->hsMovingSpeed->setPageStep(1);
    ui->hsMovingSpeed->setValue(font.moveSpeed);
    setMovingSpeedValue(ui->hsMovingSpeed->value());

    ui->ledTxt->setPlainText(WallLedStyle::displayText(led.text));
    ui->btnFontColor->setStyleSheet(
        WallLedStyle::colorButtonStyle(WallLedStyle::colorText(font.fontColor)));
    ui->btnBackColor->setStyleSheet(
        WallLedStyle::colorButtonStyle(WallLedStyle::colorText(led.backColor)));

    // The rectangle starts with right and bottom at -1. If no slot fills it, the fields show 0, 0,
    // -1 and -1.
    QRect pixels(QPoint(0, 0), QPoint(-1, -1));
    emit convert_pos_2_pixel(led.area, pixels);
    ui->leLeft->setText(QString::number(pixels.left()));
    ui->leTop->setText(QString::number(pixels.top()));
    // Width is right minus left, matching how enteredArea builds right as left plus width. For
    // example, a span from 100 to 300 shows 200.
    ui->leWidth->setText(QString::number(pixels.right() - pixels.left()));
    ui->leHeight->setText(QString::number(pixels.bottom() - pixels.top()));
}

QRect WallLedInfo::enteredArea() const
{
    const int x = ui->leLeft->text().toInt();
    const int y = ui->leTop->text().toInt();
    // Built from two corners, so right() equals x plus the typed width. QRect::width() of this
    // rectangle would be one more.
    return QRect(QPoint(x, y),
                 QPoint(x + ui->leWidth->text().toInt(), y + ui->leHeight->text().toInt()));
}

void WallLedInfo::OnCoordTextChanged()
{
    const bool complete = !ui->leLeft->text().isEmpty() && !ui->leTop->text().isEmpty() &&
                          !ui->leWidth->text().isEmpty() && !ui->leHeight->text().isEmpty();
    // Until all four fields hold text, the canvas receives a zero rectangle at the origin.
    QRect area = complete ? enteredArea() : QRect(QPoint(0, 0), QPoint(0, 0));
    emit sig_AreaChanged(area);
}

void WallLedInfo::OnStartXEditFinished()
{
    // Width's upper bound becomes the room left before the wall's right edge, and is at least 1.
    // For example, a wall 1920 wide with left 1800 gives 120, while left 1920 or more gives 1.
    const int room = m_wallWidth - ui->leLeft->text().toInt();
    ui->leWidth->SetNumberRange(quint64(room > 0 ? room : 1), 1, nullptr);
}

void WallLedInfo::OnStartYEditFinished()
{
    const int room = m_wallHeight - ui->leTop->text().toInt();
    ui->leHeight->SetNumberRange(quint64(room > 0 ? room : 1), 1, nullptr);
}

bool WallLedInfo::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->ledTxt && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter is swallowed once the document has ledMaxLines blocks; with a limit of 0 or less
        // every Enter is swallowed. Pasted text is not stopped here, so OK checks the count again.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) &&
            ui->ledTxt->document()->blockCount() >= m_cap.ledMaxLines)
            return true;
    }
    return DialogEx::eventFilter(watched, event);
}

void WallLedInfo::setBackParencyValue(int value)
{
    ui->label_BackParency->setText(QStringLiteral("%1%").arg(value));
}

void WallLedInfo::setMovingSpeedValue(int value)
{
    ui->label_MovingSpeed->setText(tr("%1x").arg(value));
}

void WallLedInfo::on_btnFontColor_clicked()
{
    pickColor(ui->btnFontColor, m_led.fontInfo.fontColor);
}

void WallLedInfo::on_btnBackColor_clicked()
{
    pickColor(ui->btnBackColor, m_led.backColor);
}

void WallLedInfo::pickColor(QPushButton* button, int& color)
{
    QColorDialog dialog;
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (auto* box = dialog.findChild<QDialogButtonBox*>()) {
        if (QPushButton* ok = box->button(QDialogButtonBox::Ok))
            ok->setText(tr("OK"));
        if (QPushButton* cancel = box->button(QDialogButtonBox::Cancel))
            cancel->setText(tr("Cancel"));
    }
    // Cancelling the colour dialog leaves both the stored colour and the button unchanged.
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QColor picked = dialog.currentColor();
    // Packs the colour as 0xRRGGBB. For example, rgb(18,52,86) gives 18*65536 + 52*256 + 86 =
    // 1193046.
    color = picked.red() * 65536 + picked.green() * 256 + picked.blue();
    button->setStyleSheet(WallLedStyle::colorButtonStyle(
        QStringLiteral("rgb(%1,%2,%3)").arg(picked.red()).arg(picked.green()).arg(picked.blue())));
}

void WallLedInfo::on_btnOK_clicked()
{
    if (ui->leLeft->text().isEmpty() || ui->leTop->text().isEmpty() ||
        ui->leWidth->text().isEmpty() || ui->leHeight->text().isEmpty()) {
        PopInfo::Show(0, tr("Please complete the settings."));
        return;
    }
    if (ui->ledTxt->toPlainText().isEmpty()) {
        PopInfo::Show(0, tr("The content cannot be empty."));
        return;
    }
    // Only a positive line limit is enforced on save.
    if (m_cap.ledMaxLines > 0 && ui->ledTxt->document()->blockCount() > m_cap.ledMaxLines) {
        PopInfo::Show(0, tr("The content may have at most %1 lines.").arg(m_cap.ledMaxLines));
        return;
    }
    const QRect pixels = enteredArea();
    // The right and bottom edges may equal the wall size. For example, on a wall 1920 wide, left
    // 1800 with width 120 passes, and width 121 is refused.
    if (pixels.right() > m_wallWidth || pixels.bottom() > m_wallHeight) {
        PopInfo::Show(0, tr("Width/height exceeds the range."));
        return;
    }
    m_led.text = WallLedStyle::storedText(ui->ledTxt->toPlainText());
    CVideoWallFontInfo& font = m_led.fontInfo;
    font.fontSize = LED_FONT_SIZE_E(wallLedInfoValue(ui->cbxFontSize));
    font.font = wallLedInfoValue(ui->cbxShowMode);
    font.moveMode = wallLedInfoValue(ui->cbxMoveMode);
    font.spacing = wallLedInfoValue(ui->cbxFontCap);
    font.hAlign = wallLedInfoValue(ui->cbxLeftRight);
    font.vAlign = wallLedInfoValue(ui->cbxUpDown);
    m_led.transparency = ui->hsBackParency->value();
    font.moveSpeed = ui->hsMovingSpeed->value();
    // m_led is updated before the area check, so a refused area leaves these changes in m_led
    // while the dialog stays open.
    m_led.saveFlag = 1;
    emit convert_pixel_2_pos(pixels, m_led.area);
    bool ok = false;
    // ok is set only by a slot run during the emit. With no slot connected, ok stays false and OK
    // does nothing further.
    emit sign_CheckLedArea(m_led.ledId, m_led.area, ok);
    if (!ok)
        return;
    // The canvas computes autoSize only when Auto was chosen, and it must do so before the LED is
    // saved.
    if (font.fontSize == LED_FONT_AUTO)
        emit sign_CalcAutoSize(m_led);
    CServiceManager* svc = CServiceManager::GetInstance();
    // Id -1 adds a new LED and any other id edits the existing one. A non-zero result shows its
    // error text and keeps the dialog open.
    const int result = m_led.ledId == -1 ? svc->VideoWallAddLED(m_wallId, m_led)
                                         : svc->VideoWallEditLED(m_wallId, m_led);
    if (result != 0) {
        PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(result));
        return;
    }
    accept();
}

void WallLedInfo::on_btnCancel_clicked()
{
    reject();
}
