#pragma once

#include "ptz_records.h"
#include "svc_types.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QVariant>

#include <list>

class QComboBox;
class TableRowData;
class VideoPlay;

namespace Ui {
class LivePatrolRoute;
}

// Composes a new patrol route of a PTZ channel or edits one, previews it on the camera and
// stores it; the PTZ panel serves its signals.
class LivePatrolRoute : public QDialog
{
    Q_OBJECT

public:
    explicit LivePatrolRoute(QWidget* parent = nullptr);
    ~LivePatrolRoute() override;

    // Set by the opener before LoadRoute: the channel, and for an edit the route as the panel
    // lists it ("3[Name]") with the edit flag 1.
    CHN_ID lChnId = -1;
    QString strRoute;
    int bEdit = 0;

    void LoadRoute();
    void PlayPreview();
    void SetEditingDisabled(bool disabled);

    enum RowMove { MoveUp, MoveDown, MoveTop, MoveBottom };
    // The swaps that move the checked row of rows: each a swaps row a with row a + 1, in order.
    static QList<int> MoveSwaps(RowMove op, int checked, int rows);

signals:
    void closeDlg();
    void newPreset(QWidget*);
    void prePresetId(int, bool);
    void lStartCruiseId(int);
    void lStopCruiseId(int, bool);
    void lDelCruiseId(int);
    void getPatrolList();
    void sendCruiseInfo(int);

public slots:
    void on_btnAddRoute_clicked();
    void on_btnDelRoute_clicked();
    void on_btnUp_clicked();
    void on_btnDown_clicked();
    void on_btnTop_clicked();
    void on_btnBottom_clicked();
    void on_btnOk_clicked();
    void on_btnCancel_clicked();
    void OnWidgetHeaderClicked(int section);
    void on_btnNewPreset_clicked();
    void OnBtnOpreation();
    void on_btnPreview_clicked();
    bool OnPreview(std::list<CTrackBean> points);
    bool OnStopPreview();
    void OnMaxDialog();
    void OnStopPreview(int id);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void FillTable(const CCruiseBean& route);
    void AddRow(TableRowData* row);
    void InsertRow(TableRowData* row, int r);
    void MoveChecked(RowMove op);
    void SwapRows(int a, int b);
    static void SelectPreset(QComboBox* combo, const QVariant& preset, const QString& text);
    int CheckedRow() const;
    bool CollectTracks();
    bool RefreshRouteList();
    bool CheckPatrolIdle();
    bool WriteLoadedRouteBack();
    void ClosedByMissingRoute();
    void SetPreviewButton(bool previewing);
    void ShowError(const QString& text);

    Ui::LivePatrolRoute* ui; // owned
    int m_rowCount = 0;
    QList<TableRowData*> m_rows; // owned
    std::list<CResourceBean> m_presets;
    std::list<CCruiseBean> m_routes;
    std::list<CTrackBean> m_tracks;
    QString m_loadedName;
    long long m_loadedNumber = -1;
    long long m_routeNumber = 0;
    int m_previewing = 0;
    CCruiseBean m_loadedRoute;
    int m_maximised = 0;
    bool m_closedByMissing = false; // the route vanished and the editor asked to be closed
    VideoPlay* m_pane = nullptr;
    N_HWND m_paneHandle = 0;
};
