#pragma once

#include <QCheckBox>

// Passes an inner check box's clicked(), clicked(bool) and toggled(bool) on as the owner's
// signals of the same names, so that owners connect to the wrapping widget itself.
template<class Owner>
void ForwardCheckBoxSignals(QCheckBox* box, Owner* owner)
{
    QObject::connect(box, &QCheckBox::clicked, owner, QOverload<>::of(&Owner::clicked));
    QObject::connect(box, &QCheckBox::clicked, owner, QOverload<bool>::of(&Owner::clicked));
    QObject::connect(box, &QCheckBox::toggled, owner, &Owner::toggled);
}
