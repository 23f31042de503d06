#pragma once

#include <QWidget>

namespace Ui {
class PassengerProgress;
}

// The overlay over the report while a counting search runs: a darkened cover with a box of
// the search's percentage and a "Stop" button. It keeps the report from closing and follows
// its size; its owner shows, hides and feeds it.
class PassengerProgress : public QWidget
{
    Q_OBJECT
public:
    explicit PassengerProgress(QWidget* parent);
    ~PassengerProgress() override;

    void SetProgress(int percent);
    int Progress() const;

signals:
    // "Stop" or the title's close; the overlay stays until its owner hides it.
    void stop_search();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Ui::PassengerProgress* ui; // owned
    QWidget* m_parent;         // not owned: the widget covered
};
