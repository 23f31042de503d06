#pragma once

#include <QIcon>
#include <QWidget>

class MapPrevWdt;

namespace Ui {
class MapPreviewPanel;
}

// The folding frame of the overview in the view's bottom right corner: a 12-pixel button and
// the overview beside it. Reports its size and state after every change.
class MapPreviewPanel : public QWidget
{
    Q_OBJECT
public:
    explicit MapPreviewPanel(QWidget* parent);
    ~MapPreviewPanel() override;

    void SetExpanded(bool expand);
    bool expanded() const { return m_expanded; }
    MapPrevWdt* overview() const { return m_overview; }

public slots:
    void on_pushButton_clicked();

signals:
    void resize_signal(int width, int height, bool expanded);

protected:
    void hideEvent(QHideEvent* event) override;

private:
    Ui::MapPreviewPanel* ui; // owned
    MapPrevWdt* m_overview = nullptr;
    QIcon m_expandIcon;
    QIcon m_foldIcon;
    bool m_expanded = true;
};
