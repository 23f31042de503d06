#pragma once

#include "device_records.h"

#include <list>

namespace omnilo::svc {

class Dispatcher;
class Store;

// Reads the output modes of the decoding outputs in the list; 0 or a result code.
int FillOutputModes(Store& store, std::list<CChannelBean>& outputs);

// Reads the kinds of the decoder inputs (type 8) in the list; 0 or a result code.
int FillInputKinds(Store& store, std::list<CChannelBean>& inputs);

// Tells the observers of group 2 that decoders (40) or their outputs (41) changed.
void RaiseDecoderEvent(Dispatcher& dispatcher, int eventType);

// How many walls an ADU carries: its stored limit, or the default; -1 when reading fails.
int AduMaxWalls(Store& store, long long deviceId);

// Whether the device is a decoding device (device class 1).
bool IsDecoder(Store& store, long long deviceId);

} // namespace omnilo::svc
