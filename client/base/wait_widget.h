#pragma once

#include <QWidget>

class QLabel;
class QMovie;

// A dimming overlay with a waiting animation, laid over its owner while a task runs.
// While it shows, the owner cannot be closed and the overlay follows the owner's size.
class WaitWidget : public QWidget
{
    Q_OBJECT
public:
    explicit WaitWidget(bool small);

    void SetOwner(QWidget* owner);
    QWidget* owner() const { return m_owner; }
    // Puts the overlay over the whole owner and shows it on top.
    void CoverOwner();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

    void SetAnimation(const QString& file);
    void CenterLabel();
    QMovie* movie() const { return m_movie; }
    QLabel* label() const { return m_label; }

private:
    QMovie* m_movie = nullptr; // owned
    QLabel* m_label = nullptr; // child
    QWidget* m_owner = nullptr; // not owned
    bool m_small = false;
};
