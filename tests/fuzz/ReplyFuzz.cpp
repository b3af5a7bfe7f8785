#include "FuzzTarget.h"
#include "services/SoapMessage.h"
#include "valueObjects/Records.h"

// A reply as any server, or anything between it and the device, may send it: decoded as a list of records, and as
// a text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray body = fuzz::bytes(data, size);
    const QStringList fields = records::LocationLst.fieldNames();

    const Reply list = SoapMessage::decode(body, "GetLocationsResponse", &records::LocationLst);
    for (const Row &row : list.rows) {
        fuzz::require(row.fields().size() == fields.size(), "a record has fields of no record type");
        for (const Row::Field &field : row.fields())
            fuzz::require(fields.contains(field.name), "a record has fields of no record type");
    }
    SoapMessage::decode(body, "UpdatePunchlisttoCommiResponse", nullptr);
    return 0;
}
