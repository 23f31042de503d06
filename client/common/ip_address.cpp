/*
 * Splits a dotted IPv4 address over four octet edits, kept in order in m_octets. setText fills
 * them from a complete dotted address. text and GetIpValue read them back with empty octets as 0,
 * and the Is methods test the octets' numbers. Each octet's textChanged and textEdited are passed
 * on as this widget's signals, carrying all four texts.
 */
#include "common/ip_address.h"

#include "ui_ip_address.h"

#include "common_util.h"

#include <QHostAddress>
#include <QRegularExpression>

namespace {
// ASCII digits only: other scripts' digits would not read back as numbers.
const char kDottedAddress[] =
    "((2[0-4][0-9]|25[0-5]|[01]?[0-9][0-9]?)\\.){3}(2[0-4][0-9]|25[0-5]|[01]?[0-9][0-9]?)";
}

IpAddress::IpAddress(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::IpAddress)
{
    ui->setupUi(this);
    ui->frame->setObjectName(QStringLiteral("IPEdit"));
    m_octets = {ui->ip1, ui->ip2, ui->ip3, ui->ip4};
    for (IpPartLineEdit* octet : m_octets) {
        octet->setObjectName(QStringLiteral("CustomEdit"));
        // textChanged fires for setText from code too, but textEdited fires only for typing, so
        // textedited marks edits made by the user.
        connect(octet, &QLineEdit::textChanged, this, &IpAddress::OnTextChanged);
        connect(octet, &QLineEdit::textEdited, this, &IpAddress::OnTextEdited);
    }
}

IpAddress::~IpAddress()
{
    delete ui;
}

void IpAddress::setText(const QString& text)
{
    static const QRegularExpression dotted(
        QRegularExpression::anchoredPattern(QLatin1String(kDottedAddress)));
    QStringList parts = {QString(), QString(), QString(), QString()};
    if (dotted.match(text).hasMatch())
        parts = text.split(QLatin1Char('.'));
    for (int i = 0; i < 4; ++i)
        m_octets[i]->setText(parts.at(i));
}

QString IpAddress::text() const
{
    QStringList octets;
    for (const IpPartLineEdit* octet : m_octets)
        octets << (octet->text().isEmpty() ? QStringLiteral("0") : octet->text());
    return octets.join(QLatin1Char('.'));
}

void IpAddress::SetSectionText(const QString& text, int index)
{
    if (index >= 0 && index < 4)
        m_octets[index]->setText(text);
}

quint32 IpAddress::OctetValue(int index) const
{
    return m_octets[index]->text().toUInt();
}

bool IpAddress::IsValidIp() const
{
    const quint32 first = OctetValue(0);
    const quint32 last = OctetValue(3);
    return first >= 1 && first <= 223 && first != 127 && last != 0 && last != 255;
}

// A run of ones from the top bit followed only by zeros.
bool IpAddress::IsValidMask() const
{
    quint32 mask = (OctetValue(0) << 24) | (OctetValue(1) << 16) | (OctetValue(2) << 8) | OctetValue(3);
    while (mask != 0) {
        if (!(mask & 0x80000000u))
            return false;
        mask <<= 1;
    }
    return true;
}

quint32 IpAddress::GetIpValue() const
{
    // Goes through text(), so an empty octet counts as 0.
    return static_cast<quint32>(CCommonUtil::ToULongIp(text().toUtf8().toStdString()));
}

std::string IpAddress::IpValueToString(quint32 value)
{
    return QHostAddress(value).toString().toUtf8().toStdString();
}

QString IpAddress::JoinedOctets() const
{
    return QStringLiteral("%1.%2.%3.%4")
        .arg(m_octets[0]->text(), m_octets[1]->text(), m_octets[2]->text(), m_octets[3]->text());
}

void IpAddress::OnTextChanged(const QString&)
{
    emit textchanged(JoinedOctets());
    emit text_changed(m_octets[0]->text(), m_octets[1]->text(), m_octets[2]->text(),
                      m_octets[3]->text());
}

void IpAddress::OnTextEdited(const QString&)
{
    emit textedited(JoinedOctets());
}

void IpAddress::setEnabled(bool enabled)
{
    for (IpPartLineEdit* octet : m_octets)
        octet->setEnabled(enabled);
    QWidget::setEnabled(enabled);
}
