#pragma once

#include "base/page_types.h"
#include "base/wait_task_widget.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QVector>

class AuxiliaryTitleForm;
class CCustomTabWidget;
class FrameCentral;

namespace Ui {
class AuxiliaryMonitorForm;
}

// A window of its own for pages dragged out of a tab bar, e.g. a live view on another
// screen. It shares the main window's page widgets and hands them back when it closes;
// the main window creates, lists and destroys it.
class AuxiliaryMonitorForm : public WaitTaskWidget
{
    Q_OBJECT
public:
    // The main window's page widgets in TAB_PAGE_E order (not owned).
    AuxiliaryMonitorForm(const QVector<QWidget*>& pages, QWidget* parent);
    ~AuxiliaryMonitorForm() override;

    bool SetCurrentTab(TAB_PAGE_E page, bool append, bool moveToFront);
    // Appends the page's tab and makes it current.
    void AddTab(TAB_PAGE_E page);
    QList<TAB_PAGE_E> GetOpenTabs() const;
    TAB_PAGE_E GetCurrentTab() const;

    CCustomTabWidget* TabWidget() const;
    AuxiliaryTitleForm* Title() const { return m_title; }
    bool IsMaximised() const { return m_maximised; }

signals:
    // Asks the main window to destroy this window; nothing of it is used after emitting.
    void delete_aux_screen(quintptr window);
    void dragTab_out(TAB_PAGE_E page);

public slots:
    void showMax(bool maximise);
    void close_slot();
    void OnAuxShutdown();
    void OnVideoFullScreen(bool full);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QRect AvailableGeometry() const;

    Ui::AuxiliaryMonitorForm* ui; // owned
    bool m_maximised = false;
    AuxiliaryTitleForm* m_title; // child
    FrameCentral* m_central;     // child
    QPoint m_normalPos;
    QRect m_normalGeometry;
};
