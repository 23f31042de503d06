#pragma once

#include <QDialog>

namespace Ui {
class SplashScreen;
}

// Shown while the service library starts; its picture comes from the style sheet.
class SplashScreen : public QDialog
{
    Q_OBJECT
public:
    explicit SplashScreen(QWidget* parent);
    ~SplashScreen() override;

private:
    Ui::SplashScreen* ui; // owned
};
