// A document's whole content as JSON, for people and tests to read.
#pragma once

#include <QJsonObject>

class CVelmaroDoc;

QJsonObject DocumentJson(CVelmaroDoc& doc);
