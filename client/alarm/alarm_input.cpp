/*
 * Edits the alarm-input settings of one device. LoadInputs fills the input picker from the
 * device's switch-in list and caches every stored record; changing the pick shows the cached
 * record of that input; SaveInput collects the form into m_current, writes it to the device and,
 * on success, replaces the cached entry. Because m_current starts as a copy of the cached record,
 * fields the form does not show are sent back as they were read.
 */
#include "alarm/alarm_input.h"

#include "ui_alarm_input.h"

#include "service_manager.h"

#include <QListView>

AlarmInput::AlarmInput(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::AlarmInput)
{
    ui->setupUi(this);
    ui->oAlarmNameEdit->SetEditType(6, 20, 1);
    ui->oAlarmIdEdit->SetEditType(1, 20, 1);
    ui->oSwitchInIdCombo->setView(new QListView(ui->oSwitchInIdCombo));
    ui->oStatusCombo->setView(new QListView(ui->oStatusCombo));
    FillStatusCombo();
    connect(ui->oSwitchInIdCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &AlarmInput::changeBySwitchId);
}

AlarmInput::~AlarmInput()
{
    delete ui;
}

void AlarmInput::FillStatusCombo()
{
    ui->oStatusCombo->clear();
    ui->oStatusCombo->addItem(tr("N.O."), 1);
    ui->oStatusCombo->addItem(tr("N.C."), 2);
}

int AlarmInput::LoadInputs(qint64 deviceId)
{
    // Emptied first, so after a failed load no records of an earlier device remain.
    m_cache.clear();
    std::list<CResourceBean> inputs;
    const int rc = CServiceManager::GetInstance()->DevGetSwitchInList(deviceId, inputs);
    // Emitted before the return codes are checked, so listeners get whatever list came back, even
    // an empty one.
    emit showInputNumberSig(inputs);
    if (rc)
        return rc;
    if (inputs.empty())
        return 1;
    // The picker is cleared only once a non-empty list has arrived; an earlier failure leaves the
    // previous entries shown.
    ui->oSwitchInIdCombo->clear();
    // Labels count from 1 while the item data keeps the device's own number: number 0 shows as
    // "Alarm Input 1" with data 0.
    for (const CResourceBean& input : inputs)
        ui->oSwitchInIdCombo->addItem(tr("Alarm Input %1").arg(input.m_nNo + 1),
                                      static_cast<qlonglong>(input.m_nNo));
    // This fires changeBySwitchId while the cache is still empty, which only resets m_current; the
    // call at the end shows the record once the cache is filled.
    ui->oSwitchInIdCombo->setCurrentIndex(0);
    std::list<tagAlarmInputParam> records;
    if (const int read = CServiceManager::GetInstance()->DevGetAlarmInputConfig(deviceId, records))
        return read;
    if (records.empty())
        return 1;
    m_cache = records;
    changeBySwitchId();
    return 0;
}

const tagAlarmInputParam* AlarmInput::CachedRecord(long long switchId) const
{
    for (const tagAlarmInputParam& record : m_cache) {
        if (record.llSwitchId == switchId)
            return &record;
    }
    return nullptr;
}

void AlarmInput::changeBySwitchId()
{
    // Records are found by the input's own number, whatever its place in the list.
    const QVariant data = ui->oSwitchInIdCombo->currentData();
    if (!data.isValid())
        return;
    // The picker's data is the input number, matched against each cached record's switch id.
    if (const tagAlarmInputParam* record = CachedRecord(data.toLongLong())) {
        m_current = *record;
        ShowRecord(m_current);
    } else {
        // No stored value of this input to send back.
        m_current = tagAlarmInputParam();
    }
}

void AlarmInput::ShowRecord(const tagAlarmInputParam& record)
{
    ui->oEnableCheck->setChecked(record.nEnable != 0);
    ui->oAlarmIdEdit->setText(QString::fromUtf8(record.strAlarmId.c_str()));
    ui->oAlarmNameEdit->setText(QString::fromUtf8(record.strName.c_str()));
    // A status other than 1 or 2 finds no entry, leaving the combo at index -1.
    ui->oStatusCombo->setCurrentIndex(ui->oStatusCombo->findData(record.nStatus));
}

void AlarmInput::CollectForm()
{
    m_current.llSwitchId = ui->oSwitchInIdCombo->currentData().toLongLong();
    m_current.nEnable = ui->oEnableCheck->isChecked() ? 1 : 0;
    m_current.strAlarmId = ui->oAlarmIdEdit->text().toUtf8().toStdString();
    m_current.strName = ui->oAlarmNameEdit->text().toUtf8().toStdString();
    m_current.nStatus = ui->oStatusCombo->currentData().toInt();
}

int AlarmInput::SaveInput(qint64 deviceId)
{
    CollectForm();
    tagAlarmInputParam record = m_current;
    if (const int rc = CServiceManager::GetInstance()->DevSetAlarmInputConfig(deviceId, record))
        return rc;
    // The cache changes only after the device accepted the write, so picking another input and
    // back shows what was saved.
    for (tagAlarmInputParam& cached : m_cache) {
        if (cached.llSwitchId == m_current.llSwitchId)
            cached = m_current;
    }
    return 0;
}
