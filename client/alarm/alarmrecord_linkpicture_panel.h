#pragma once

#include <QStringList>
#include <QWidget>

class AlarmRecordLinkPictureCtrl;

namespace Ui {
class AlarmRecordLinkPicturePanel;
}

// One linked picture of an alarm with a centred digital zoom; full screen steps through all
// pictures of the alarm.
class AlarmRecordLinkPicturePanel : public QWidget
{
    Q_OBJECT
public:
    explicit AlarmRecordLinkPicturePanel(QWidget* parent);
    ~AlarmRecordLinkPicturePanel() override;

    void SetIndex(int position);
    // An index outside the list shows the empty state.
    void SetPicture(const QStringList& files, int index);
    void ClearPicture();

    bool hasPicture() const { return m_hasPicture; }
    double zoom() const { return m_zoom; }
    int currentIndex() const { return m_current; }
    bool isFullScreenMode() const { return m_fullScreen; }
    AlarmRecordLinkPictureCtrl* toolbar() const { return m_ctrl; }
    // Copies the picture shown into the snapshot folder; false, with the failure shown, when
    // the copy fails (a file of that name, a missing or unwritable folder).
    bool SavePicture();

signals:
    void mousePressSignal(int position);

public slots:
    void OnZoomInPicture();
    void OnZoomOutPicture();
    void OnSavePicture();
    void OnFullScreen();
    void OnPrev();
    void OnNext();
    void UpdateToolTips(bool fullScreen);
    void on_btnPrev_clicked();
    void on_btnNext_clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowPage();
    void PlaceToolbar(int height, int bottomGap);

    Ui::AlarmRecordLinkPicturePanel* ui; // owned
    AlarmRecordLinkPictureCtrl* m_ctrl;  // child of the picture frame
    QStringList m_files;
    int m_home = 0;
    int m_current = 0;
    bool m_hasPicture = false;
    double m_zoom = 1.0;
    bool m_fullScreen = false;
    int m_position = -1;
};
