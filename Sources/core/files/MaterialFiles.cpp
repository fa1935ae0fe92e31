#include "core/files/MaterialFiles.h"

#include "core/files/FileDialogs.h"

LWTechSalesDatei::LWTechSalesDatei(const TXString& namePrefix, int indexMode)
{
    fTech = std::make_unique<LWDatei>(TechFileName(namePrefix), true, indexMode);
    fSales = std::make_unique<LWDatei>(SalesFileName(namePrefix), true, indexMode);
}

LWTechSalesDatei::~LWTechSalesDatei() = default;

bool LWTechSalesDatei::FindLine(const TXString& key)
{
    fSalesInSync = false;
    return fTech->FindLine(key);
}

int LWTechSalesDatei::ForEachLine(LWDateiLineProcessor& processor)
{
    fProcessor = &processor;
    const int result = fTech->ForEachLine(*this);
    fProcessor = nullptr;
    return result;
}

int LWTechSalesDatei::ProcessLine(LWDatei& /*file*/)
{
    fSalesInSync = false;
    return fProcessor ? fProcessor->ProcessLine(*this) : 0;
}

void LWTechSalesDatei::SynchroniseSales()
{
    if (fSalesInSync)
        return;
    // Found or not, the sales line is looked up once per technical line.
    fSales->FindLine(fTech->GetFieldText(0));
    fSalesInSync = true;
}

TXString LWTechSalesDatei::GetTechFieldText(int field) { return fTech->GetFieldText(field); }
char LWTechSalesDatei::GetTechFieldChar(int field) { return fTech->GetFieldChar(field); }
double LWTechSalesDatei::GetTechFieldReal(int field) { return fTech->GetFieldReal(field); }
int LWTechSalesDatei::GetTechFieldInt(int field) { return fTech->GetFieldInt(field); }

TXString LWTechSalesDatei::GetSalesFieldText(int field)
{
    SynchroniseSales();
    return fSales->GetFieldText(field);
}

double LWTechSalesDatei::GetSalesFieldReal(int field)
{
    SynchroniseSales();
    return fSales->GetFieldReal(field);
}

TXString MaterialColumnNames::Join(const TXStringArray& names)
{
    TXString joined;
    for (const TXString& name : names)
        joined << '\t' << name;
    return joined;
}
