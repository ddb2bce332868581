#include "foundation/skin_manager.h"

#include "engine/application.h"
#include "platform/pictures.h"

namespace Corvane {

QString SkinManager::GetSprite(QString name) const {
    const QString& company = Application::Instance().companyName;
    Debug::Log("SkinManager GetSprite name: " + name + " CompanyName: " + company);
    name.replace("CORVANE", company.toUpper());
    return Pictures::Instance().Has(name) ? name : QString();
}

}  // namespace Corvane
