/*
 * Prepares two backend requests and hands each to performQuery(), whose reply is returned. Both
 * execute() methods build the path in `query` first, then choose the HTTP method, then attach the
 * payload.
 */
#include "cloud/cloudsdk/FileAndAclClients.h"

#include "cloud/cloudsdk/Keys.h"

namespace cloudsdk::client {

namespace file {

Upload::Upload(ClientConfiguration* configurationToUse, juce::String path)
    : ClientBase(configurationToUse), localPath(std::move(path)) {}

ClientBase<ParseGenericResultObject>::Response::Ptr Upload::execute() {
    // The absolute-path test comes before a juce::File is made from the text, since juce::File
    // expects a full path.
    if (localPath.isEmpty() || !juce::File::isAbsolutePath(localPath) || !juce::File(localPath).existsAsFile())
        return nullptr;
    // The name after the last separator of either kind.
    const auto fileName = localPath.fromLastOccurrenceOf("\\", false, false).fromLastOccurrenceOf("/", false, false);
    // For a local file photo.png the path is "files/photo.png"; the local folders are not sent.
    query->files().addPath(fileName);
    query->post();
    query->setImageFile(localPath);
    return performQuery();
}

}  // namespace file

namespace object {

SetAcl::SetAcl(ClientConfiguration* configurationToUse, juce::String classNameToUse, juce::String id,
               juce::var accessList)
    : ClientBase(configurationToUse),
      className(std::move(classNameToUse)),
      objectId(std::move(id)),
      acl(std::move(accessList)) {}

ClientBase<ParseObject>::Response::Ptr SetAcl::execute() {
    // Gives "classes/<name>/<id>", or "users/<id>" when the class name is "users".
    query->addClass(className).addPath(objectId);
    query->put();
    query->set(keys::acl::ACL, acl);
    return performQuery();
}

}  // namespace object

}  // namespace cloudsdk::client
