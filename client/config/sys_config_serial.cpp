/*
 * Edits the serial record of a control keyboard: port, baud rate, data bits and protocol, each a
 * combo box whose item data is the stored code. The port box governs the rest: comNumChanged
 * enables the other three only while a real port is chosen. It runs after the port is selected,
 * both at construction and on each load.
 */
#include "config/sys_config_serial.h"
#include "ui_sys_config_serial.h"

#include "svc_types.h"

SysConfigSerial::SysConfigSerial(QWidget* parent)
    : SysConfigPage(CFG_COMM, ClientKind, parent)
    , ui(new Ui::SysConfigSerial)
{
    ui->setupUi(this);
    AddItems(ui->oPort, {{tr("None"), -1}, {tr("COM1"), 0}, {tr("COM2"), 1}, {tr("COM3"), 2}});
    QList<QPair<QString, int>> bauds;
    for (int baud : {1200, 2400, 4800, 9600, 19200})
        bauds.append({QString::number(baud), baud});
    AddItems(ui->oBaud, bauds);
    QList<QPair<QString, int>> bits;
    for (int n = 5; n <= 8; ++n)
        bits.append({QString::number(n), n});
    AddItems(ui->oDatabit, bits);
    AddItems(ui->oProtocol, {{tr("Pelco-P"), 0}, {tr("LC-K"), 1}});
    // Starting on None keeps the dependent boxes disabled until LoadConfig selects the stored
    // port.
    SelectData(ui->oPort, -1);
    comNumChanged(0);
    ui->btnDefault->setObjectName(QStringLiteral("btnPublic"));
    connect(ui->oPort, qOverload<int>(&QComboBox::activated), this,
            &SysConfigSerial::comNumChanged);
    LoadConfig();
}

SysConfigSerial::~SysConfigSerial()
{
    delete ui;
}

void SysConfigSerial::LoadConfig()
{
    CCommParam record;
    Svc()->GetSysConfig(CFG_COMM, record);
    SelectData(ui->oPort, record.comPort);
    SelectData(ui->oBaud, record.baudRate);
    SelectData(ui->oDatabit, record.dataBits);
    SelectData(ui->oProtocol, record.keyboardProtocol);
    comNumChanged(0);
    m_stored = record;
}

void SysConfigSerial::comNumChanged(int)
{
    // No current entry counts like None, so a stored port that no entry carries also disables the
    // other boxes.
    const bool port = ui->oPort->currentIndex() >= 0 && ui->oPort->currentData().toInt() != -1;
    ui->oBaud->setEnabled(port);
    ui->oDatabit->setEnabled(port);
    ui->oProtocol->setEnabled(port);
}

int SysConfigSerial::SaveConfig()
{
    CCommParam record = m_stored;
    record.comPort = DataOf(ui->oPort, m_stored.comPort);
    record.baudRate = DataOf(ui->oBaud, m_stored.baudRate);
    record.dataBits = DataOf(ui->oDatabit, m_stored.dataBits);
    record.keyboardProtocol = DataOf(ui->oProtocol, m_stored.keyboardProtocol);
    return StoreIfChanged(m_stored, record);
}

void SysConfigSerial::on_btnDefault_clicked()
{
    RestoreDefaults();
}
