#pragma once

#include "base/page_form.h"

#include "svc_types.h"

// The e-map page. Empty until its subsystem is built: it holds no map, so no channel can
// be located on it.
class MapForm : public PageForm
{
    Q_OBJECT
public:
    explicit MapForm(QWidget* parent)
        : PageForm(parent)
    {
    }

    void initPage() override {}

    // True when the channel was found on a map and shown there.
    bool locateChnOnMap(qint64 channel)
    {
        Q_UNUSED(channel)
        return false;
    }

signals:
    void sel_map(COMMON_ID map);
    void find_point(COMMON_ID point);
};
