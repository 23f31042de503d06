#pragma once

#include <QByteArray>

#include <string>

// A face capture: the payload of face capture events.
// Texts are UTF-8; picture file names are in the local 8-bit encoding; pictures are encoded
// image files. The face rectangle is two corners in ten-thousandths of the scene picture.
struct CFaceSnapLogInfo
{
    long long nId = 0;
    int nTime = 0;
    std::string strAlarmSrc;
    std::string strSnapPicName;
    QByteArray bySnapPic;
    std::string strFacePicName;
    QByteArray byFacePic;
    int nFaceLeft = 0;
    int nFaceTop = 0;
    int nFaceRight = 0;
    int nFaceBottom = 0;

    bool operator==(const CFaceSnapLogInfo& o) const
    {
        return nId == o.nId && nTime == o.nTime && strAlarmSrc == o.strAlarmSrc
               && strSnapPicName == o.strSnapPicName && bySnapPic == o.bySnapPic
               && strFacePicName == o.strFacePicName && byFacePic == o.byFacePic
               && nFaceLeft == o.nFaceLeft && nFaceTop == o.nFaceTop
               && nFaceRight == o.nFaceRight && nFaceBottom == o.nFaceBottom;
    }
};
