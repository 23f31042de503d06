#pragma once

#include <QWidget>

class VideoPlayDlg;

namespace Ui {
class WidgetForm;
}

// The floating preview: a title bar with maximise and close buttons above a pop-up player.
// Closing hides it; its creator deletes it after wdtClosedSelf.
class WidgetForm : public QWidget
{
    Q_OBJECT
public:
    // flags: the window's kind, given here because it cannot change once the pane plays.
    WidgetForm(bool live, QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~WidgetForm() override;

    VideoPlayDlg* GetPlayDlg() const { return m_playDlg; }
    void SetTitle(const QString& title);
    QString GetTitle() const;

    bool bMax = false;
    qint64 lId = -1; // the creator's key

signals:
    void wdtClosedSelf(WidgetForm* form);
    void closePlayView();

public slots:
    void maxWdtSlot();
    void closeWdtSlot();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Ui::WidgetForm* ui;      // owned
    VideoPlayDlg* m_playDlg; // owned by the form
};
