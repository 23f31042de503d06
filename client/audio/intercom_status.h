#pragma once

#include <QWidget>

class QLabel;

namespace Ui {
class IntercomStatus;
}

// The strip under the two-way audio pane: the talking channel and what runs with it.
class IntercomStatus : public QWidget
{
    Q_OBJECT

public:
    explicit IntercomStatus(QWidget* parent = nullptr);
    ~IntercomStatus() override;

    // Writes both labels and repaints at once.
    void SetTexts(const QString& name, const QString& status);
    QLabel* NameLabel() const;
    QLabel* StatusLabel() const;

private:
    Ui::IntercomStatus* ui; // owned
};
