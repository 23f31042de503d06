#pragma once

#include <QByteArray>

namespace omnilo::svc {

// CRC-16 of a MODBUS RTU frame (polynomial 0xA001 reflected, start 0xFFFF).
quint16 ModbusCrc16(const QByteArray& data);
// The bytes that switch every screen at the address on or off (docs/service-operations.md,
// "Screen power"); empty for an unknown protocol.
QByteArray ScreenPowerFrame(int protocol, int address, bool on);

} // namespace omnilo::svc
