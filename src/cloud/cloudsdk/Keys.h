/*
 * Holds the fixed names that requests put into JSON bodies and URL paths and that objects look up
 * in answers. They are grouped by use, so one text may stand in several groups, as `objectId` does
 * in `object` and `query`. juce::Identifier pools its text, so such twins are equal and a
 * comparison is only one of pointers. Case counts, and a changed text changes both what is sent
 * and what is found.
 */
#pragma once

#include <juce_core/juce_core.h>

// The library's vocabulary: JSON keys, path pieces and class names, each
// defined once.
namespace cloudsdk::keys {

namespace acl {
// The property under which SetAcl sends the new list.
inline const juce::Identifier ACL{"ACL"};
inline const juce::Identifier read{"read"};
inline const juce::Identifier write{"write"};
// Stands in an access list where a user's id would otherwise be.
inline const juce::Identifier everyone{"*"};
}  // namespace acl

namespace object {
inline const juce::Identifier objectId{"objectId"};
inline const juce::Identifier createdAt{"createdAt"};
inline const juce::Identifier updatedAt{"updatedAt"};
inline const juce::Identifier error{"error"};
// The class name that ParseObject's constructor gives an object; it is a placeholder and not a
// class to send in a path.
inline const juce::Identifier emptyClass{"EMPTY"};
}  // namespace object

namespace message {
// Plain text for messages, not a key to look up, hence no Identifier.
inline const char* const noErrorMessage = "There was an error, but could not find error message in response";
inline const char* const invalidObject = "Invalid (maybe removed) object";
}  // namespace message

namespace path {
// Path pieces: ParseRequest joins them into "classes/<name>", while users have the path "users" of
// their own.
inline const juce::Identifier classes{"classes"};
inline const juce::Identifier users{"users"};
inline const juce::Identifier files{"files"};
// The user class as written inside a pointer value. ParseRequest::addClass tests for "users" and
// not for this name.
inline const juce::Identifier userClass{"_User"};
inline const juce::Identifier login{"login"};
inline const juce::Identifier logout{"logout"};
}  // namespace path

namespace query {
// ParseQuery keeps its constraint object under this body property.
inline const juce::Identifier where{"where"};
// The names with a dollar sign are operators, placed in an object under the field they limit, as
// in {"downloads": {"$gt": 10}}.
inline const juce::Identifier lessThan{"$lt"};
inline const juce::Identifier lessThanOrEqual{"$lte"};
inline const juce::Identifier greaterThan{"$gt"};
inline const juce::Identifier greaterThanOrEqual{"$gte"};
inline const juce::Identifier notEqual{"$ne"};
inline const juce::Identifier in{"$in"};
inline const juce::Identifier notIn{"$nin"};
inline const juce::Identifier exists{"$exists"};
inline const juce::Identifier select{"$select"};
inline const juce::Identifier dontSelect{"$dontSelect"};
inline const juce::Identifier all{"$all"};
inline const juce::Identifier regex{"$regex"};
inline const juce::Identifier text{"$text"};
// makePointer writes this with the value "Pointer", then `className` and `objectId`, to refer to
// another stored object.
inline const juce::Identifier type{"__type"};
inline const juce::Identifier pointer{"Pointer"};
inline const juce::Identifier relatedTo{"$relatedTo"};
inline const juce::Identifier className{"className"};
inline const juce::Identifier objectId{"objectId"};
inline const juce::Identifier limit{"limit"};
inline const juce::Identifier skip{"skip"};
inline const juce::Identifier keys{"keys"};
inline const juce::Identifier order{"order"};
inline const juce::Identifier include{"include"};
}  // namespace query

namespace user {
inline const juce::Identifier users{"users"};
inline const juce::Identifier username{"username"};
inline const juce::Identifier password{"password"};
inline const juce::Identifier email{"email"};
inline const juce::Identifier realName{"realName"};
inline const juce::Identifier sessionToken{"sessionToken"};
inline const juce::Identifier emailVerified{"emailVerified"};
inline const juce::Identifier picture{"picture"};
inline const juce::Identifier url{"url"};
inline const juce::Identifier name{"name"};
}  // namespace user

namespace sonocraft {
inline const juce::Identifier userPtr{"userPtr"};
inline const juce::Identifier name{"name"};
inline const juce::Identifier segment{"segment"};
inline const juce::Identifier dataBase64{"dataBase64"};
inline const juce::Identifier uuid{"uuid"};
inline const juce::Identifier downloads{"downloads"};
inline const juce::Identifier modelId{"modelId"};
inline const juce::Identifier productId{"productId"};
inline const juce::Identifier effectId{"effectId"};
inline const juce::Identifier isFeatured{"isFeatured"};
inline const juce::Identifier isShared{"isShared"};
inline const juce::Identifier isDeleted{"isDeleted"};
inline const juce::Identifier isEditable{"isEditable"};
inline const juce::Identifier description{"description"};
inline const juce::Identifier youtubeId{"youtubeId"};
inline const juce::Identifier soundcloudId{"soundcloudId"};
inline const juce::Identifier tags{"tags"};
inline const juce::Identifier offendedUsers{"offendedUsers"};
// The value of a class name, unlike the property keys above it.
inline const juce::Identifier className{"Sonocraft"};
}  // namespace sonocraft

}  // namespace cloudsdk::keys
