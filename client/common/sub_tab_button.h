#pragma once

#include <QPushButton>

// A tab of the secondary tab row. A press reports the tab's index and nothing else: the
// button never toggles itself; the tab widget sets its check mark.
class CSubTabButton : public QPushButton
{
    Q_OBJECT

public:
    explicit CSubTabButton(QWidget* parent = nullptr);

    int index() const { return m_index; }
    void setIndex(int index) { m_index = index; }
    void SetTabText(const QString& text);

signals:
    void clicked(int index);
    void closeClicked(int index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    int m_index = 0;
};
