#pragma once
// The host's document services as the geometry code reaches them.

class IHostDocument;

IHostDocument& GeometryHostDocument();
