/*
 * Edits how one device page's discovery probes, stored in the "DevSearch" or "DevDcSearch" group
 * of the DevSettings file. The constructor loads the encoding group; SetMode switches group and
 * loads again, so callers set the mode before exec. OK validates the range only when automatic
 * search is off, then saves all four values. The start and end fields copy each other's first
 * three octets, so both ends share them and only the last octet differs.
 */
#include "devices/dev_search_config.h"
#include "ui_dev_search_config.h"

#include "base/dialog_title.h"
#include "common/pop_info.h"
#include "common/txt_err_code.h"
#include "devices/dev_settings.h"

#include <QPushButton>
#include <QRegExp>
#include <QSettings>

namespace {
const int kInvalidIpCode = 5045;
}

DevSearchConfig::DevSearchConfig(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::DevSearchConfig)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->btnCancel->setObjectName(QStringLiteral("btnCancel"));
    ui->btnOK->setObjectName(QStringLiteral("btnPublic"));
    ui->oStartAddress->setFocusPolicy(Qt::NoFocus);
    ui->oEndAddress->setFocusPolicy(Qt::NoFocus);
    // Range fields start disabled; if LoadConfig's setChecked changes the box, toggled runs
    // on_EnableSection_toggled, which sets them to match.
    ui->oStartAddress->setEnabled(false);
    ui->oEndAddress->setEnabled(false);
    LoadConfig();
    // Connected after the constructor's LoadConfig, so setting both texts there does not make each
    // field overwrite the other's octets.
    connect(ui->oStartAddress, &IpAddress::text_changed, this, &DevSearchConfig::OnStartChanged);
    connect(ui->oEndAddress, &IpAddress::text_changed, this, &DevSearchConfig::OnEndChanged);
    titleBar()->GetMaxButton()->hide();
}

DevSearchConfig::~DevSearchConfig()
{
    delete ui;
}

QString DevSearchConfig::GroupOfMode(int mode)
{
    // Any mode other than 1 uses the encoding group.
    return mode == 1 ? QStringLiteral("DevDcSearch") : QStringLiteral("DevSearch");
}

void DevSearchConfig::SetMode(int mode)
{
    m_mode = mode;
    LoadConfig();
}

void DevSearchConfig::LoadConfig()
{
    QSettings settings(DevSettings::File(), QSettings::IniFormat);
    settings.beginGroup(GroupOfMode(m_mode));
    // Missing keys load as unchecked boxes and empty addresses.
    ui->EnableAuto->setChecked(settings.value(QStringLiteral("EnableAuto"), false).toBool());
    ui->EnableSection->setChecked(settings.value(QStringLiteral("EnableSection"), false).toBool());
    ui->oStartAddress->setText(settings.value(QStringLiteral("StartAddress")).toString());
    ui->oEndAddress->setText(settings.value(QStringLiteral("EndAddress")).toString());
}

void DevSearchConfig::SaveConfig()
{
    QSettings settings(DevSettings::File(), QSettings::IniFormat);
    // All four values are written even with the range disabled, so unchecking the box keeps the
    // last addresses.
    settings.beginGroup(GroupOfMode(m_mode));
    settings.setValue(QStringLiteral("EnableAuto"), ui->EnableAuto->isChecked());
    settings.setValue(QStringLiteral("EnableSection"), ui->EnableSection->isChecked());
    settings.setValue(QStringLiteral("StartAddress"), ui->oStartAddress->text());
    settings.setValue(QStringLiteral("EndAddress"), ui->oEndAddress->text());
}

DevSearchConfig::RangeCheck DevSearchConfig::CheckRange(const QString& start, const QString& end)
{
    const QRegExp dotted(QStringLiteral(
        "^(1\\d{2}|2[0-4]\\d|25[0-5]|[1-9]\\d|[1-9])\\.(1\\d{2}|2[0-4]\\d|25[0-5]|[1-9]\\d|\\d)\\."
        "(1\\d{2}|2[0-4]\\d|25[0-5]|[1-9]\\d|\\d)\\.(1\\d{2}|2[0-4]\\d|25[0-5]|[1-9]\\d|\\d)$"));
    if (!dotted.exactMatch(start) || !dotted.exactMatch(end))
        return RangeInvalidIp;
    const auto value = [](const QString& text) {
        quint32 v = 0;
        for (const QString& octet : text.split(QLatin1Char('.')))
            v = (v << 8) | octet.toUInt();
        return v;
    };
    // Equal start and end pass, giving a one-address range.
    return value(start) > value(end) ? RangeStartAboveEnd : RangeOk;
}

void DevSearchConfig::on_EnableSection_toggled(bool on)
{
    ui->oStartAddress->setEnabled(on);
    ui->oEndAddress->setEnabled(on);
}

void DevSearchConfig::on_btnOK_clicked()
{
    // With automatic search on the range is not checked at all, even when EnableSection is set.
    if (!ui->EnableAuto->isChecked()) {
        switch (CheckRange(ui->oStartAddress->text(), ui->oEndAddress->text())) {
        case RangeInvalidIp:
            PopInfo::Show(1, TxtErrCode::GetInstance()->GetErrText(kInvalidIpCode));
            return;
        case RangeStartAboveEnd:
            PopInfo::Show(1, tr("Start IP should be less than end IP."));
            return;
        case RangeOk: break;
        }
    }
    SaveConfig();
    accept();
}

void DevSearchConfig::on_btnCancel_clicked()
{
    reject();
}

void DevSearchConfig::OnStartChanged(const QString& o1, const QString& o2, const QString& o3,
                                     const QString&)
{
    // Only sections 0 to 2 are copied; the fourth octet of each field stays the user's own.
    ui->oEndAddress->SetSectionText(o1, 0);
    ui->oEndAddress->SetSectionText(o2, 1);
    ui->oEndAddress->SetSectionText(o3, 2);
}

void DevSearchConfig::OnEndChanged(const QString& o1, const QString& o2, const QString& o3,
                                   const QString&)
{
    ui->oStartAddress->SetSectionText(o1, 0);
    ui->oStartAddress->SetSectionText(o2, 1);
    ui->oStartAddress->SetSectionText(o3, 2);
}
