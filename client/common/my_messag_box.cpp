/*
 * Implements the process-wide modal question box. GetInstance creates the shared box lazily and
 * DelInstance destroys it, while ShowMessage routes each question through Ask. Ask labels the
 * buttons by type, moves the box over the main window's screen and blocks in exec until a button
 * accepts or rejects. m_waiting marks the shared box as busy while exec runs, so a nested question
 * gets a box on the stack that copies the shared placement fields. The press and move handlers let
 * the frameless box be dragged.
 */
#include "common/my_messag_box.h"
#include "ui_my_messag_box.h"

#include "common/screen_placement.h"

#include <QMouseEvent>
#include <QPointer>

MyMessagBox* MyMessagBox::s_instance = nullptr;

MyMessagBox* MyMessagBox::GetInstance()
{
    if (!s_instance)
        s_instance = new MyMessagBox(nullptr);
    return s_instance;
}

void MyMessagBox::DelInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

int MyMessagBox::ShowMessage(int type, const QString& text)
{
    MyMessagBox* shared = GetInstance();
    if (!shared->m_waiting)
        return shared->Ask(type, text);
    // The shared box still waits for its own answer: re-using it would hand that
    // caller the answer to this question.
    MyMessagBox own(nullptr);
    own.pMainFrame = shared->pMainFrame;
    own.nScreenWidth = shared->nScreenWidth;
    return own.Ask(type, text);
}

MyMessagBox::MyMessagBox(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::MyMessagBox)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowTitle(tr("Message"));
    connect(ui->btnOk, &QPushButton::clicked, this, &MyMessagBox::on_btnOK_clicked);
    connect(ui->btnCancel, &QPushButton::clicked, this, &MyMessagBox::on_btnCancel_clicked);
}

MyMessagBox::~MyMessagBox()
{
    delete ui;
}

int MyMessagBox::Ask(int type, const QString& text)
{
    SetMessage(type, text);
    QPointer<MyMessagBox> guard(this);
    m_waiting = true;
    // exec runs a nested event loop. If the box is destroyed while that loop runs, for instance by
    // DelInstance, the guard is null afterwards and the flag is not written to the destroyed
    // object.
    const int result = exec();
    if (guard)
        m_waiting = false;
    return result == QDialog::Accepted ? 1 : 0;
}

void MyMessagBox::SetMessage(int type, const QString& text)
{
    ui->Poplabel->setText(text);
    ui->btnOk->setText(type == 1 ? tr("Yes") : tr("OK"));
    ui->btnCancel->setText(type == 1 ? tr("No") : tr("Cancel"));
    ui->btnCancel->setVisible(type != 2);
    if (!pMainFrame)
        return;
    move(ScreenPlacement::PlaceOnScreenOf(
        pMainFrame, nScreenWidth, size(), ScreenPlacement::Anchor::Centre));
}

void MyMessagBox::on_btnOK_clicked()
{
    accept();
}

void MyMessagBox::on_btnCancel_clicked()
{
    reject();
}

// Dragged by any free point; the plain widget handlers keep the edges from resizing it.
void MyMessagBox::mousePressEvent(QMouseEvent* event)
{
    ptPress = event->pos();
    QWidget::mousePressEvent(event);
}

void MyMessagBox::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        move(pos() + event->pos() - ptPress);
    QWidget::mouseMoveEvent(event);
}
