/*
 * Title bar of an auxiliary window, holding its own tab widget next to the maximise and close
 * buttons. Mouse presses and moves drive TitleDrag, which moves the top-level window. The buttons
 * and a double-click become showMax and closeWnd for the window to act on. The maximised flag is
 * set from outside through SetMaximized and read when dragging and double-clicking.
 */
#include "shell/auxiliary_title_form.h"

#include "ui_auxiliary_title_form.h"

#include "shell/custom_tab_widget.h"

#include <QMouseEvent>

AuxiliaryTitleForm::AuxiliaryTitleForm(QWidget* parent)
    : QWidget(parent)
    , m_tabWidget(new CCustomTabWidget)
    , ui(new Ui::AuxiliaryTitleForm)
{
    ui->setupUi(this);
    // The names the main window's title bar uses, so that the style sheet draws both alike.
    ui->frame->setObjectName(QStringLiteral("MainFrameTitle"));
    ui->maxBtn->setObjectName(QStringLiteral("FrameMaxRestore"));
    ui->closeBtn->setObjectName(QStringLiteral("FrameClose"));
    m_tabWidget->setObjectName(QStringLiteral("MainCustomTab"));
    ui->horizontalLayout->insertWidget(0, m_tabWidget);

    connect(ui->maxBtn, &QPushButton::clicked, this, &AuxiliaryTitleForm::showMax);
    connect(ui->closeBtn, &QPushButton::clicked, this, &AuxiliaryTitleForm::closeWnd);
}

AuxiliaryTitleForm::~AuxiliaryTitleForm()
{
    delete m_tabWidget;
    delete ui;
}

QPushButton* AuxiliaryTitleForm::GetMaxButton() const
{
    return ui->maxBtn;
}

void AuxiliaryTitleForm::mousePressEvent(QMouseEvent* event)
{
    m_drag.Press(*event);
}

void AuxiliaryTitleForm::mouseMoveEvent(QMouseEvent* event)
{
    // The drag gets the maximised state so TitleDrag can handle a maximised window differently.
    m_drag.Move(*event, window(), m_maximised);
}

void AuxiliaryTitleForm::mouseReleaseEvent(QMouseEvent*)
{
    m_drag.Release();
}

void AuxiliaryTitleForm::mouseDoubleClickEvent(QMouseEvent*)
{
    // Asks for the opposite of the stored state; the flag itself changes only when the window
    // calls SetMaximized.
    emit showMax(!m_maximised);
}
