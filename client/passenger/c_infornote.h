#pragma once

#include <QFrame>

namespace Ui {
class CInfornote;
}

// The note beside the pointer over the report chart: the slot's time, then the people
// entered and left. It lets the mouse through, so the chart under it keeps its moves.
class CInfornote : public QFrame
{
    Q_OBJECT
public:
    explicit CInfornote(QWidget* parent = nullptr);
    ~CInfornote() override;

    void SetAxisText(const QString& text);
    // Each shows its line.
    void SetEnterText(const QString& text);
    void SetLeftText(const QString& text);
    // Both count lines; their texts stay.
    void SetNumVisible(bool visible);
    // Resized to the lines shown.
    void FitToContents();

    QString AxisText() const;
    QString EnterText() const;
    QString LeftText() const;
    bool EnterShown() const;
    bool LeftShown() const;

private:
    Ui::CInfornote* ui; // owned
};
