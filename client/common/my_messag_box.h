#pragma once

#include "base/dialog_ex.h"

#include <QPoint>
#include <QString>

namespace Ui {
class MyMessagBox;
}

// The modal question box: type 0 "OK"/"Cancel", 1 "Yes"/"No", 2 "OK" alone, centred on
// the main window's screen. One box serves the process; a question asked while it waits
// for an answer gets a box of its own.
class MyMessagBox : public DialogEx
{
    Q_OBJECT

public:
    static MyMessagBox* GetInstance();
    static void DelInstance();

    // 1 when the accept button was pressed, 0 for any other answer.
    static int ShowMessage(int type, const QString& text);
    void SetMessage(int type, const QString& text);

    // Written by the main window each time it maximises; until then the box stays where
    // it last was.
    QWidget* pMainFrame = nullptr; // not owned
    int nScreenWidth = 0;

    // Connected to the form's buttons.
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    explicit MyMessagBox(QWidget* parent = nullptr);
    ~MyMessagBox() override;

    int Ask(int type, const QString& text);

    Ui::MyMessagBox* ui; // owned
    QPoint ptPress;
    bool m_waiting = false;

    static MyMessagBox* s_instance;
};
