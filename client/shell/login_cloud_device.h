#pragma once

#include "base/dialog_ex.h"

#include "session_records.h"

#include <QPointer>
#include <QString>

#include <list>

class GetNatTypeThread;
class QListWidgetItem;

namespace Ui {
class LoginCloudDevice;
}

// Picks one VMS device of the logged-in cloud account and logs in to it. exec() gives the
// code of the device login, or -1 when the dialog ends without one.
class LoginCloudDevice : public DialogEx
{
    Q_OBJECT

public:
    explicit LoginCloudDevice(QWidget* parent);
    ~LoginCloudDevice() override;

    // A different account drops the device chosen for the previous one.
    void SetCloudAccount(const QString& account);
    void SetServiceArea(int area);

    const CCloudDevBean& ChosenDevice() const { return m_chosen; }
    // The icon of a device row by its online state.
    static QString StateIcon(int onlineState);

public slots:
    void onItemClicked(QListWidgetItem* item);
    void onItemDoubleClicked(QListWidgetItem* item);
    void onBtnOkClicked();
    void onBtnCancelClicked();
    void onRefreshDevList();
    void OnCloseWindow() override;
    void OnGetNatType();
    void OnSetNatType(int value);

    // Escape and close requests end the dialog as its close button does.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void LoadDevList();
    void ShowDevList();
    void SetDetectIdle(bool idle);

    Ui::LoginCloudDevice* ui; // owned
    QString m_account;
    std::list<CCloudDevBean> m_devices;
    CCloudDevBean m_chosen; // chosen while its device key is not empty
    int m_serviceArea = 1;
    QPointer<GetNatTypeThread> m_natThread; // deletes itself once it has finished
};
