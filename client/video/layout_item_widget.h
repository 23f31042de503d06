#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QVBoxLayout;

// One layout offered by the picker: a button named for the style sheet's picture over its
// caption.
class LayoutItemWidget : public QWidget
{
    Q_OBJECT

public:
    LayoutItemWidget(const QString& caption, const QString& objectName, QWidget* parent = nullptr);

    QPushButton* button() const { return m_button; }
    QLabel* label() const { return m_label; }

private:
    QVBoxLayout* m_layout; // owned by the widget
    QPushButton* m_button; // owned by the widget
    QLabel* m_label;       // owned by the widget
};
