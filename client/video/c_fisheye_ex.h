#pragma once

#include "video/fisheye_modes.h"

#include <QDialog>
#include <QPoint>

class QPushButton;

namespace Ui {
class CFisheyeEx;
}

// The floating fisheye panel of a pane grid: the camera's mount and the display mode that
// mount offers. Each choice leaves as fisheye_fixptzmode for the pane it serves; the panel
// itself calls no service.
class CFisheyeEx : public QDialog
{
    Q_OBJECT
public:
    explicit CFisheyeEx(QWidget* parent = nullptr);
    ~CFisheyeEx() override;

    void SetPane(int pane, const QString& name);
    // The mount and mode the library reports; no signal.
    void SetMode(int mount, int mode);
    void GetMode(int& mount, int& mode) const;
    void SetMount(int mount);
    void SetDisplayMode(int mode);
    int Pane() const { return fisheyePane; }

    bool opened = false; // the grid keeps the panel beside its selected pane

signals:
    void fisheye_fixptzmode(int pane, FISHEYE_FIX_MODE_E mount, FISHEYE_PTZ_MODE_E mode, bool on);

public slots:
    void on_btnClose_clicked();
    void on_btnCeil_clicked();
    void on_btnWall_clicked();
    void on_btnTable_clicked();
    void on_btnOriginal_clicked();
    void on_btn180_clicked();
    void on_btn360_1PTZ_clicked();
    void on_btn360_6PTZ_clicked();
    void on_btnFish_3PTZ_clicked();
    void on_btnFish_LEFT_4PTZ_clicked();
    void on_btnFish_8PTZ_clicked();
    void on_btnPanorama_clicked();
    void on_btnPr_3PTZ_clicked();
    void on_btnPr_4PTZ_clicked();
    void on_btnPr_8PTZ_clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPushButton* Button(const char* name) const;
    void StyleMounts();
    void StyleModes();
    void ShowModesOfMount();

    Ui::CFisheyeEx* ui; // owned
    int mount = 0;
    int displayMode = 0;
    int styledMode = 0;
    QString title = QStringLiteral(" ");
    QPoint dragOrigin;
    int fisheyePane = -1;
};
