#pragma once

#include <QWidget>

#include <array>
#include <string>

class IpPartLineEdit;

namespace Ui {
class IpAddress;
}

// A dotted IPv4 address field of four octet edits. Tells usable host addresses and subnet
// masks apart and converts between the dotted text and a 32-bit number.
class IpAddress : public QWidget
{
    Q_OBJECT

public:
    explicit IpAddress(QWidget* parent = nullptr);
    ~IpAddress() override;

    // Anything but a complete dotted address empties all four octets.
    void setText(const QString& text);
    // Empty octets read as 0.
    QString text() const;
    // Sets octet index (0 to 3) as given, without validation.
    void SetSectionText(const QString& text, int index);

    bool IsValidIp() const;
    bool IsValidMask() const;
    quint32 GetIpValue() const;
    static std::string IpValueToString(quint32 value);

signals:
    // Octet texts joined with dots, empty octets left empty.
    void textchanged(const QString& text);
    void text_changed(const QString& first, const QString& second, const QString& third,
                      const QString& fourth);
    void textedited(const QString& text);

public slots:
    void OnTextChanged(const QString& text);
    void OnTextEdited(const QString& text);
    void setEnabled(bool enabled);

private:
    QString JoinedOctets() const;
    quint32 OctetValue(int index) const;

    Ui::IpAddress* ui; // owned
    std::array<IpPartLineEdit*, 4> m_octets; // not owned: children of the form
};
