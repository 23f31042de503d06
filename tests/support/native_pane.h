#pragma once

// A window with a native video area, as a pane hands it to the library.
#include "svc_types.h"

#include <QCoreApplication>
#include <QWidget>

struct NativePane
{
    explicit NativePane(const QSize& size = QSize(320, 240))
    {
        window.resize(size);
        area = new QWidget(&window);
        area->setAttribute(Qt::WA_DontCreateNativeAncestors);
        area->resize(size);
        handle = static_cast<N_HWND>(area->winId());
        window.show();
        QCoreApplication::sendPostedEvents();
    }

    QWidget window;
    QWidget* area = nullptr; // owned by window
    N_HWND handle = 0;
};
