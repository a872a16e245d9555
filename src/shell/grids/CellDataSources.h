#pragma once

#include <memory>
#include <vector>

namespace huevella {

struct CloudCategory;
class SLCategoryData;
class SLPictureData;

struct BasePictureCellData {};

struct PictureCellData : BasePictureCellData {
    std::shared_ptr<SLPictureData> Picture;
};

struct BaseCategoryCellData {
    std::shared_ptr<SLCategoryData> Category;
};

struct CategoryCellData : BaseCategoryCellData {};

/// The records behind a grid's cells, as they were when it was made.
template <class Record>
class CellDataSource {
public:
    int DataCount() const { return static_cast<int>(_data.size()); }
    const Record& GetDataAtIndex(int index) const { return _data.at(index); }

protected:
    std::vector<Record> _data;
};

/// Pictures that the catalogue lacks are left out of every such source.
class PictureDataSource : public CellDataSource<PictureCellData> {
protected:
    void AddPicture(int id);
};

/// The pictures of a category.
class CategoryDataManager : public PictureDataSource {
public:
    explicit CategoryDataManager(const std::vector<int>& pictureIds);
};

/// The pictures in progress, the latest first.
class InprogressDataManager : public PictureDataSource {
public:
    InprogressDataManager();
};

/// The completed pictures, the latest first.
class CompletedDataManager : public PictureDataSource {
public:
    CompletedDataManager();
};

/// The categories that the library lists.
class LibraryDataManager : public CellDataSource<CategoryCellData> {
public:
    LibraryDataManager() = default;
    /// The categories are the data store's own, and outlive it.
    explicit LibraryDataManager(const std::vector<CloudCategory>& categories);
};

}  // namespace huevella
