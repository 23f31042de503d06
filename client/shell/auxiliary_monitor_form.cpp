/*
 * Frameless tool window that holds pages torn out of a tab bar. The constructor joins a title
 * form's tab widget to a central page stack and shows the given pages there. Maximise and restore
 * go through showMax, which saves the normal geometry and keeps the title bar's state in step.
 * Closing never destroys the window itself; it releases the pages and asks the main window,
 * through delete_aux_screen, to do so.
 */
#include "shell/auxiliary_monitor_form.h"

#include "ui_auxiliary_monitor_form.h"

#include "shell/auxiliary_title_form.h"
#include "shell/custom_tab_widget.h"
#include "shell/frame_central.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QScreen>

AuxiliaryMonitorForm::AuxiliaryMonitorForm(const QVector<QWidget*>& pages, QWidget* parent)
    : WaitTaskWidget(parent, true, false)
    , ui(new Ui::AuxiliaryMonitorForm)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    // The main window's name too: the style sheet draws both alike.
    setObjectName(QStringLiteral("CustomTabPane"));

    m_central = new FrameCentral(this);
    m_title = new AuxiliaryTitleForm(this);
    CCustomTabWidget* tabs = m_title->TabWidget();
    // The tab widget must know the page stack before InitTabs so its tabs can switch the stack's
    // pages.
    tabs->pStackedLayout = m_central->PageStack();
    tabs->InitTabs(pages, false);

    connect(m_title, &AuxiliaryTitleForm::showMax, this, &AuxiliaryMonitorForm::showMax);
    connect(m_title, &AuxiliaryTitleForm::closeWnd, this, &AuxiliaryMonitorForm::close_slot);
    connect(tabs, &CCustomTabWidget::dragTab_out, this, &AuxiliaryMonitorForm::dragTab_out);
    // Queued: a window whose last tab was dragged away goes only after the drag code is done.
    connect(tabs,
            &CCustomTabWidget::shut_down_aux,
            this,
            &AuxiliaryMonitorForm::OnAuxShutdown,
            Qt::QueuedConnection);

    ui->mainLayout->addWidget(m_title);
    ui->mainLayout->addWidget(m_central);
}

AuxiliaryMonitorForm::~AuxiliaryMonitorForm()
{
    delete ui;
}

CCustomTabWidget* AuxiliaryMonitorForm::TabWidget() const
{
    return m_title->TabWidget();
}

bool AuxiliaryMonitorForm::SetCurrentTab(TAB_PAGE_E page, bool append, bool moveToFront)
{
    return TabWidget()->SetCurrentTab(page, append, moveToFront);
}

void AuxiliaryMonitorForm::AddTab(TAB_PAGE_E page)
{
    TabWidget()->AddTab(page, true, false);
}

QList<TAB_PAGE_E> AuxiliaryMonitorForm::GetOpenTabs() const
{
    return TabWidget()->GetOpenTabs();
}

TAB_PAGE_E AuxiliaryMonitorForm::GetCurrentTab() const
{
    return TabWidget()->CurrentPage();
}

QRect AuxiliaryMonitorForm::AvailableGeometry() const
{
    const QScreen* s = screen();
    // With no screen, the window's own size at the origin stands in for the available area.
    return s ? s->availableGeometry() : QRect(QPoint(0, 0), size());
}

void AuxiliaryMonitorForm::showMax(bool maximise)
{
    m_maximised = maximise;
    if (maximise) {
        // Size and position are saved apart; restoring sets the size and then moves the window
        // back to where it was.
        m_normalGeometry = QRect(0, 0, width(), height());
        m_normalPos = pos();
        showMaximized();
        setGeometry(AvailableGeometry());
    } else {
        showNormal();
        setGeometry(m_normalGeometry);
        move(m_normalPos);
    }
    // The title's flag decides what a double-click asks for, so it must follow every change.
    m_title->SetMaximized(maximise);
    m_title->GetMaxButton()->setChecked(maximise);
}

void AuxiliaryMonitorForm::resizeEvent(QResizeEvent* event)
{
    WaitTaskWidget::resizeEvent(event);
    if (!m_maximised)
        return;
    // A maximised window cannot be resized.
    showMaximized();
    const QRect available = AvailableGeometry();
    if (geometry() != available)
        setGeometry(available);
}

void AuxiliaryMonitorForm::close_slot()
{
    // Pages go back before the signal because the receiver destroys this window.
    TabWidget()->ReleaseAllPages();
    emit delete_aux_screen(winId());
}

void AuxiliaryMonitorForm::closeEvent(QCloseEvent* event)
{
    // The close is ignored so that the main window, not Qt, destroys the window.
    event->ignore();
    close_slot();
}

void AuxiliaryMonitorForm::OnAuxShutdown()
{
    // Unlike close_slot, this path releases nothing, since the tabs have already been moved away.
    emit delete_aux_screen(winId());
}

void AuxiliaryMonitorForm::OnVideoFullScreen(bool full)
{
    // Hides the window while a video is full screen and shows it again afterwards.
    setVisible(!full);
}

void AuxiliaryMonitorForm::showEvent(QShowEvent* event)
{
    setAttribute(Qt::WA_Mapped);
    WaitTaskWidget::showEvent(event);
}
