#pragma once

#include "platform/render/camera/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

namespace orvanta {

/// Records the projection of the camera beside it, once a frame and whenever it is asked to.
class CameraMatrixStore final : public platform::Component {
public:
    struct MatrixData {
        Matrix4 Matrix{1};
        /// -1 until the first record.
        int Frame = -1;
    };

    MatrixData Data() const { return _cameraMatrixData; }

    void Store() {
        if (!_camera) {
            _camera = Owner().GetComponent<platform::Camera>();
        }
        if (_camera) {
            _cameraMatrixData = {_camera->ProjectionMatrix(), platform::Time::FrameCount()};
        }
    }

    void Activated() override { Store(); }
    void AfterUpdate() override { Store(); }

private:
    MatrixData _cameraMatrixData;
    Ref<platform::Camera> _camera;
};

}
