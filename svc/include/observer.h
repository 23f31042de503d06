#pragma once

// An observer of the service library. Update runs on the library's dispatcher
// thread; the record is valid only during the call, so an observer copies what it keeps.
template<class T>
class IObserver
{
public:
    virtual ~IObserver() = default;
    virtual void Update(T* record) = 0;
};
