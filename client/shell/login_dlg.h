#pragma once

#include "base/wait_task_dialog.h"
#include "shell/lock_cover.h"

#include "event_records.h"
#include "observer.h"

#include <QModelIndex>
#include <QPoint>
#include <QString>

class LoginCbxDelegate;
class LoginCloudDevice;
class LoginMainWindow;
class QButtonGroup;

namespace Ui {
class LoginDlg;
}

// The one window through which a user logs in: the first login, and through Relogin the
// user switch, the cloud device switch, the lock and the forced relogin.
class LoginDlg : public WaitTaskDialog, public IObserver<CEventBean>
{
    Q_OBJECT

public:
    enum Mode { FirstLogin = 0, SwitchUser = 1, SwitchCloudDevice = 2, Lock = 3, Forced = 4 };

    static LoginDlg* GetInstance();

    void SetMainWindow(LoginMainWindow* frame);
    void SetMode(int mode);
    int GetMode() const { return m_mode; }
    void SelectServiceArea(int area);
    LoginCloudDevice* CloudDeviceDialog() const { return m_cloudDlg; }

    // Remembered servers.
    void LoadServers();
    void AddServer();
    static void RemoveServer(const QString& server);

    // Interface language.
    void FillLanguages();
    static void LoadLanguage(const QString& code);
    QString GetLanguage() const;
    // Whether the language chosen here differs from the one the program started with.
    // No selection (the stored language has no translation) leaves it unchanged.
    bool IsLanguageChanged(const QString& startCode) const;

    // Logging in.
    static bool AutoLogin();
    void UpdateCollectVisibility();
    int SelectCloudDevice(bool forMainWindow);
    bool CheckLoginResult(int code);
    void SaveStartupParam();
    void LogoutForSwitch(bool logout);
    void OnTaskFinished(int result, TaskThread* task) override;

    // type 1 switch user, 2 switch cloud device, 3 lock, 4 forced relogin with a reason
    // 0 to 6. Returns 1 for a forced relogin with another reason, else 0.
    int Relogin(int type, int reason);

    // Called on the service library's thread.
    void Update(CEventBean* event) override;

signals:
    void relogin_event(int reason);
    void hide_collect(bool show);
    void hide_chn_col_btn(bool show);

public slots:
    void on_btnLogin_clicked();
    void on_btnLoginServe_clicked();
    void on_btn_Close_clicked();
    void OnDeleteItem(const QModelIndex& index);
    void onEditIPTextChanged(const QString& text);
    void onBtnIPClicked(bool checked);
    void onBtnCloudClicked(bool checked);
    void OnLanguageChanged(const QString& text);
    void OnRelogin(int reason);
    void OnClearVisable(const QString& text);
    void OnClearPwd();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    LoginDlg(int mode, QWidget* parent);
    ~LoginDlg() override;

    void SetupForm();
    void SetupUserMode();
    void SetupFirstLogin();
    void SetServerText(const QString& server, int port);
    void SetLoginKind(bool cloud);
    void FillCredentials(bool cloud);
    void SetInputsEnabled(bool enabled);
    void RetranslateTexts();
    void PlaceOverMainWindow();
    bool MainWindowVisible() const;
    int ServiceArea() const;

    Ui::LoginDlg* ui; // owned
    int m_mode;
    LockCover m_lockCover;
    QPoint m_dragOrigin;
    bool m_dragging = false;
    bool m_cloud = false;
    LoginCbxDelegate* m_delegate = nullptr;  // owned
    QButtonGroup* m_tabGroup = nullptr;      // child
    bool m_serverEntry = false;
    LoginCloudDevice* m_cloudDlg = nullptr;  // owned, no parent
    LoginMainWindow* m_frame = nullptr;      // not owned

    static LoginDlg* s_instance;
};
