#pragma once

#include <QListWidgetItem>

// A picture of the map library in the picture list, or the add tile (id -1).
class PicListItem : public QListWidgetItem
{
public:
    explicit PicListItem(long long picId, QListWidget* list = nullptr)
        : QListWidgetItem(list)
        , m_picId(picId)
    {
    }
    ~PicListItem() override = default;

    long long picId() const { return m_picId; }

private:
    long long m_picId;
};
