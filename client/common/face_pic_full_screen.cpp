/*
 * Shows one picture in a separate window that is modal to its parent's window; the picture goes to
 * the FacePicView from the generated UI, and releasing Escape hides the window.
 */
#include "common/face_pic_full_screen.h"
#include "ui_face_pic_full_screen.h"

#include <QKeyEvent>

FacePicFullScreen::FacePicFullScreen(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::FacePicFullScreen)
{
    ui->setupUi(this);
    // Adding Qt::Window turns the child widget into a window of its own, which window modality
    // acts on.
    setWindowFlags(windowFlags() | Qt::Window);
    setWindowModality(Qt::WindowModal);
}

FacePicFullScreen::~FacePicFullScreen()
{
    delete ui;
}

void FacePicFullScreen::setPixmap(const QPixmap& picture)
{
    ui->scenePic->setPixmap(picture);
}

FacePicView* FacePicFullScreen::view() const
{
    return ui->scenePic;
}

void FacePicFullScreen::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        hide();
}
