/*
 * A transparent, frameless overlay that records its geometry on each resize and restores that
 * geometry when brought to the front.
 */
#include "wall/scene/wall_custom_screen.h"

#include "ui_wall_custom_screen.h"

WallCustomScreen::WallCustomScreen(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::WallCustomScreen)
{
    // The name is saved before setupUi, which may set one from the form, and is restored
    // afterwards unless it was empty.
    const QString name = objectName();
    ui->setupUi(this);
    if (!name.isEmpty())
        setObjectName(name);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
}

WallCustomScreen::~WallCustomScreen()
{
    delete ui;
}

void WallCustomScreen::resizeEvent(QResizeEvent* event)
{
    // Only resizes update m_rect; a pure move leaves it unchanged.
    m_rect = geometry();
    QWidget::resizeEvent(event);
}

void WallCustomScreen::bringToFront()
{
    const Qt::WindowStates remembered = windowState();
    // Minimising and then restoring the previous maximised or normal state makes the window show
    // again as active.
    setWindowState(Qt::WindowMinimized);
    if (remembered & Qt::WindowMaximized)
        setWindowState(Qt::WindowMaximized | Qt::WindowActive);
    else
        setWindowState(Qt::WindowActive);
    // The last resized geometry is reapplied, since the state changes can move or resize the
    // window.
    setGeometry(m_rect);
    raise();
}
