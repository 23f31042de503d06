#include "shell/splash_screen.h"

#include "ui_splash_screen.h"

SplashScreen::SplashScreen(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::SplashScreen)
{
    ui->setupUi(this);
    // Frameless, above the window manager, as a tool sub-window.
    setWindowFlags(Qt::WindowFlags(0x0C1B));
    ui->frame->setObjectName(QStringLiteral("LoadingPic"));
}

SplashScreen::~SplashScreen()
{
    delete ui;
}
