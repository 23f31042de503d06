#pragma once

#include <QIcon>
#include <QPushButton>

// A picture button: one picture normally, another under the mouse, a third while disabled.
class CustomIconBtn : public QPushButton
{
    Q_OBJECT

public:
    explicit CustomIconBtn(QWidget* parent = nullptr);

    // Hover and disabled may be empty: then the button has no such picture.
    void SetIcons(const QString& normal, const QString& hover, const QString& disabled);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ShowDisabledIcon();

    QIcon m_normalIcon;
    QIcon m_hoverIcon;
    QIcon m_disabledIcon;
};
