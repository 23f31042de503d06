#pragma once

#include <QList>
#include <QWidget>

class MapChnPanel;
class QButtonGroup;

namespace Ui {
class MapTreeWdt;
}

// The channel tree of the e-map page with its tabs (Video; Alarm Input and Door Access
// Control built but hidden); each tab also tells the map view which spots to show.
class MapTreeWdt : public QWidget
{
    Q_OBJECT
public:
    explicit MapTreeWdt(QWidget* parent = nullptr);
    ~MapTreeWdt() override;

    void SetDragEnabled(bool enable);
    MapChnPanel* panel() const;

signals:
    void filter_map(QList<int>& types);

public slots:
    void onButtonClicked(int id);

protected:
    void showEvent(QShowEvent* event) override;

private:
    Ui::MapTreeWdt* ui;      // owned
    QButtonGroup* m_tabs;    // owned by the widget
};
