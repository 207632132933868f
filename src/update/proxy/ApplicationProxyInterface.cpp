#include "update/proxy/ApplicationProxyInterface.h"

#include "core/components/ComponentHelper.h"
#include "platform/base/Log.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/services/Strings.h"
#include "update/proxy/ApplicationProxyStore.h"

namespace orvanta {

using platform::Strings;

void ApplicationProxyInterface::Created() {
    if (!ApplicationProxy::Instance()) {
        Log::Warning("[ApplicationProxyInterface.Created] There is no proxy model");
        ComponentHelper::ComponentDestroyDeleteEmptySceneObject(this);
    }
}

void ApplicationProxyInterface::SetPassword(const OptionalText& password) {
    if (!_nullifyPassword || Strings::NullOrEmpty(password) || password != Masked(password)) {
        Write(&ApplicationProxy::SetCustomPassword, password);
    }
}

ApplicationProxy::ProxyData ApplicationProxyInterface::Data() {
    const ApplicationProxy* model = ApplicationProxy::Instance();
    return model ? model->CustomProxyData() : ProxyData();
}

void ApplicationProxyInterface::Store() {
    if (_store) {
        _store->Store();
    }
}

OptionalText ApplicationProxyInterface::Masked(const OptionalText& password) const {
    if (!_nullifyPassword || !password) {
        return password;
    }
    return Strings::Join(std::vector(Strings::Length(*password), _nullifyCharacter), "");
}

void ApplicationProxyInterface::Describe(platform::TypeBuilder<ApplicationProxyInterface>& type) {
    using Self = ApplicationProxyInterface;
    type.Field("_store", &Self::_store)
        .Field("_nullifyPassword", &Self::_nullifyPassword)
        .Field("_nullifyCharacter", &Self::_nullifyCharacter)
        .Field("AddressChanged", &Self::AddressChanged)
        .Field("PortChanged", &Self::PortChanged)
        .Field("UsernameChanged", &Self::UsernameChanged)
        .Field("PasswordChanged", &Self::PasswordChanged)
        .Field("UseProxyChanged", &Self::UseProxyChanged)
        .Property("Address", &Self::Address, &Self::SetAddress)
        .Property("Port", &Self::Port, &Self::SetPort)
        .Property("Username", &Self::Username, &Self::SetUsername)
        .Property("Password", &Self::Password, &Self::SetPassword)
        .Handler("HandleAddressChanged", &Self::HandleAddressChanged)
        .Handler("HandlePortChanged", &Self::HandlePortChanged)
        .Handler("HandleUsernameChanged", &Self::HandleUsernameChanged)
        .Handler("HandlePasswordChanged", &Self::HandlePasswordChanged)
        .Handler("HandleUseProxyChanged", &Self::HandleUseProxyChanged);
}

}
