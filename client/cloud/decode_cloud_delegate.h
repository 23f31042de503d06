#pragma once

#include "common/decode_delegate.h"

// The own cloud devices' table: the four row buttons in the operation column 7.
class DecodeCloudDelegate : public DecodeDelegate
{
    Q_OBJECT

public:
    explicit DecodeCloudDelegate(DecodeManagerViewEx* view)
        : DecodeDelegate(view, 7)
    {
    }
};
