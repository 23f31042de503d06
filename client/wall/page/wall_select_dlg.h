#pragma once

#include <QDialog>

class WallPane;
class WallScene;

namespace Ui {
class WallSelectDlg;
}

// "Select Video Wall": the live window picks a pane of a wall's current scene to send its
// video to. Only reads from the service library; the windows shown are all locked.
class WallSelectDlg : public QDialog
{
    Q_OBJECT

public:
    explicit WallSelectDlg(QWidget* parent);
    ~WallSelectDlg() override;

    // The pane chosen on OK; null unless accepted. It lives as long as the dialog.
    WallPane* getSelPane() const { return m_pSelPane; }
    WallScene* wallArea() const { return m_pWallArea; }

public slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void OnSelWall(int index);

private:
    Ui::WallSelectDlg* ui;         // owned
    WallScene* m_pWallArea;        // child, through the layout
    WallPane* m_pSelPane = nullptr; // a pane of the canvas
};
