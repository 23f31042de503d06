/*
 * Dialog that edits four picture settings of one channel and applies each change at once through
 * ImageEnhanceQueue. It reads the stored values at construction, shows them and only then connects
 * slider and field changes. A slider change copies all four sliders into m_info and the fields. A
 * field edit or Enter pushes the fields into the sliders first. The default button sets every
 * value to the default with the connections off and applies once.
 */
#include "video/image_enhance.h"

#include "ui_image_enhance.h"

#include "video/image_enhance_queue.h"
#include "video/image_slider.h"

#include "base/svc.h"

#include <QIntValidator>
#include <QKeyEvent>

namespace {

std::array<int*, 4> EnhanceValues(CImageEnhanceInfo& info)
{
    // The pointers are in the same order as m_sliders and m_fields, so index i matches across all
    // three.
    return {&info.brightness, &info.contrast, &info.saturation, &info.sharpness};
}

} // namespace

ImageEnhance::ImageEnhance(CHN_ID channel, QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::ImageEnhance)
    , m_channel(channel)
{
    ui->setupUi(this);
    m_sliders = {ui->BrightnessSlider, ui->ContrastSlider, ui->SaturationSlider,
                 ui->SharpnessSlider};
    m_fields = {ui->Brightness_value, ui->Contrast_value, ui->Saturation_value,
                ui->Sharpness_value};
    for (ImageSlider* slider : m_sliders)
        slider->setObjectName(QStringLiteral("sliderPublic"));
    ui->downframe->setObjectName(QStringLiteral("PanelBackgroud2_4"));
    ui->btndefaultvalue->setObjectName(QStringLiteral("btnFirst"));
    ui->btnClose->setObjectName(QStringLiteral("btnCancel"));

    Svc()->GetImageEnhanceInfo(m_channel, m_info);
    ShowInfo();
    for (QLineEdit* field : m_fields) {
        // Each field owns its validator, which limits typed text to integers 0..255.
        field->setValidator(new QIntValidator(0, 255, field));
        field->installEventFilter(this);
    }
    for (ImageSlider* slider : m_sliders) {
        // Without tracking, valueChanged fires when a drag ends rather than at each step.
        slider->setTracking(false);
        slider->setFocusPolicy(Qt::NoFocus);
    }
    // Connected only now: showing the stored values applies nothing.
    ConnectChanges(true);
    SetToolTip();
}

ImageEnhance::~ImageEnhance()
{
    delete ui;
}

void ImageEnhance::ShowInfo()
{
    const auto values = EnhanceValues(m_info);
    for (size_t i = 0; i < values.size(); ++i) {
        m_sliders[i]->setValue(*values[i]);
        m_fields[i]->setText(QString::number(*values[i]));
    }
}

void ImageEnhance::ConnectChanges(bool on)
{
    for (size_t i = 0; i < m_sliders.size(); ++i) {
        if (on) {
            connect(m_fields[i], &QLineEdit::editingFinished, this, &ImageEnhance::SetImageValue);
            connect(m_sliders[i], &QSlider::valueChanged, this, &ImageEnhance::SetImageEnhanceInfo);
        } else {
            disconnect(m_fields[i], &QLineEdit::editingFinished, this, &ImageEnhance::SetImageValue);
            disconnect(m_sliders[i], &QSlider::valueChanged, this,
                       &ImageEnhance::SetImageEnhanceInfo);
        }
    }
}

void ImageEnhance::SetToolTip()
{
    for (ImageSlider* slider : m_sliders)
        slider->setToolTip(QString::number(slider->value()));
}

void ImageEnhance::SetImageEnhanceInfo()
{
    SetToolTip();
    const auto values = EnhanceValues(m_info);
    for (size_t i = 0; i < values.size(); ++i) {
        *values[i] = m_sliders[i]->value();
        m_fields[i]->setText(QString::number(*values[i]));
    }
    ImageEnhanceQueue::Instance().Apply(m_channel, m_info);
}

void ImageEnhance::SetImageValue()
{
    for (size_t i = 0; i < m_sliders.size(); ++i)
        m_sliders[i]->setValue(m_fields[i]->text().toInt());
    SetImageEnhanceInfo();
}

bool ImageEnhance::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Enter in any field applies every field and drops focus; the key is consumed so it
            // goes no further.
            SetImageValue();
            for (QLineEdit* field : m_fields)
                field->clearFocus();
            return true;
        }
    }
    return DialogEx::eventFilter(watched, event);
}

void ImageEnhance::on_btndefaultvalue_clicked()
{
    // Disconnected so that ShowInfo's setValue calls do not each apply; the one Apply below sends
    // the defaults.
    ConnectChanges(false);
    for (int* value : EnhanceValues(m_info))
        *value = CImageEnhanceInfo::kDefault;
    ShowInfo();
    SetToolTip();
    ImageEnhanceQueue::Instance().Apply(m_channel, m_info);
    ConnectChanges(true);
}

void ImageEnhance::on_btnClose_clicked()
{
    // Values already applied stay in effect after closing.
    reject();
}
