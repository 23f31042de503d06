/*
 * Builds the power command bytes for a screen address in each supported protocol; the MODBUS frame
 * carries a CRC-16 computed here.
 */
#include "stream/screen_frames.h"

#include "wall_records.h"

namespace omnilo::svc {

quint16 ModbusCrc16(const QByteArray& data)
{
    quint16 crc = 0xFFFF;
    // Each byte is XORed into the low end and shifted out bit by bit; the reflected polynomial is
    // applied whenever a 1 drops off.
    for (const char byte : data) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? quint16((crc >> 1) ^ 0xA001) : quint16(crc >> 1);
    }
    return crc;
}

QByteArray ScreenPowerFrame(int protocol, int address, bool on)
{
    // Only the low 8 bits of the address are sent, so 258 becomes 2.
    const auto addr = char(quint8(address));
    switch (protocol) {
    case SCREEN_PROTOCOL_MODBUS: {
        // Write single coil 0: 0xFF00 on, 0x0000 off; the CRC goes low byte first.
        QByteArray frame;
        frame.append(addr).append(char(0x05)).append(char(0x00)).append(char(0x00));
        frame.append(on ? char(0xFF) : char(0x00)).append(char(0x00));
        const quint16 crc = ModbusCrc16(frame);
        frame.append(char(crc & 0xFF)).append(char(crc >> 8));
        return frame;
    }
    case SCREEN_PROTOCOL_UA: {
        QByteArray frame;
        frame.append(char(0xAA)).append(addr).append(char(0x01)).append(char(on ? 1 : 0));
        // The check byte is the 8-bit sum of the address, 0x01 and the state byte. Address 3
        // switched on gives 3 + 1 + 1 = 5.
        frame.append(char(quint8(quint8(addr) + 0x01 + (on ? 1 : 0))));
        frame.append(char(0x55));
        return frame;
    }
    case SCREEN_PROTOCOL_UA_A: {
        QByteArray frame("@PWR,");
        // Here the address is written as decimal text, for example "@PWR,3,ON\r".
        frame.append(QByteArray::number(quint8(address)));
        frame.append(on ? ",ON\r" : ",OFF\r");
        return frame;
    }
    default:
        return {};
    }
}

} // namespace omnilo::svc
