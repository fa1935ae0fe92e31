#pragma once
// The kinds of NC plug-in objects by type name: the current name, the English name of the string table
// and the older English and German names all count; letter case is ignored. The "(Distance)" tests accept
// only the variant placed by a position code.

#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"

bool IsNCWorkpieceName(const TXString& name);
bool IsNCPolylineContourName(const TXString& name);
bool IsNCContourTrainName(const TXString& name);
bool IsNCContourName(const TXString& name);
bool IsNCMitreName(const TXString& name);
bool IsNCLineMitreName(const TXString& name);
bool IsNCBoardFrameName(const TXString& name);
bool IsNCDrillingPatternName(const TXString& name);
bool IsNCRabbetName(const TXString& name);
bool IsNCLineRabbetName(const TXString& name);
bool IsNCDadoName(const TXString& name);
bool IsNCLineDadoName(const TXString& name);
bool IsNCHorizontalDadoName(const TXString& name);
bool IsNCMultiDrillingName(const TXString& name);
bool IsNCGridDrillingName(const TXString& name);
bool IsNCGridDrillingDistanceName(const TXString& name);
bool IsNCConcealedHingeName(const TXString& name);
bool IsNCConcealedHingeDistanceName(const TXString& name);
bool IsNCConnectorName(const TXString& name);
bool IsNCConnectorDistanceName(const TXString& name);
bool IsNCDrillingName(const TXString& name);
bool IsNCDrillingDistanceName(const TXString& name);
bool IsNCCountertopDrillingName(const TXString& name);
bool IsNCCenterPunchName(const TXString& name);
bool IsNCCenterPunchDistanceName(const TXString& name);
bool IsNCMacroName(const TXString& name);
bool IsNCCutOutName(const TXString& name);
bool IsNCSawName(const TXString& name);
bool IsNCChamferName(const TXString& name);
bool IsNCLineChamferName(const TXString& name);
bool IsNCRectangularPocketName(const TXString& name);

// The plug-in type name of an object; empty for any other object.
TXString GetPluginTypeName(MCObjectHandle object);
// The tests on a name converted to the host character set.
bool IsNCWorkpieceText(const TXString& name);
bool IsNCWorkpieceObject(MCObjectHandle object);
bool IsNCPolylineContourObject(MCObjectHandle object);

// Names and popup texts of the NC objects (list 11058) and messages of plug-in objects (list 11059),
// plain and in dialog form.
TXString GetNCObjectString(int16_t id);
TXString GetNCObjectDialogString(int16_t id);
TXString GetPIOMessageString(int16_t id);
TXString GetPIOMessageDialogString(int16_t id);
